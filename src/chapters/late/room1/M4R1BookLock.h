#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

class Image;
class RowLayout;
struct Sprite;

// Books of several widths on a shelf in room 1. A tap takes a book out, a tap on another exchanges the two, and a tap
// on the one taken out puts it back. Shelve them in the right order. The key holds the book at each place; the lamps
// of the altar read that order.
class M4R1BookLock : public KeyLock {
public:
    static void Describe(Class<M4R1BookLock>& c);

    void LockReset() override;
    void LockOpen() override;
    // Puts every book back where it stood when the keys were drawn.
    void UpdateBookPositon();

    int m_TouchIndex = -1;

protected:
    void RandomInit() override;

private:
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;
    Routine Exchange(int first, int second);
    void SetShelved(bool shelved);

    std::vector<Ref<Image>> m_BookImage;
    std::vector<std::shared_ptr<Sprite>> m_BookSprite;
    // The volumes on the room's own shelf, which stand in the same order, and their pictures.
    std::vector<Ref<Image>> m_ShelfCopy;
    std::vector<std::shared_ptr<Sprite>> m_ShelfSprite;
    Ref<RowLayout> m_Group;
    std::vector<Vec2> m_InitPoisiton;
    // Where the shelf stands a book's foot, as it last laid them out.
    float m_ShelfY = 0;
};

} // namespace lk
