#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

class Image;
struct Sprite;

// Mooncakes in a tray, each stamped with a moon. A tap lifts a cake, a tap on another exchanges the two, and
// a tap on the lifted one puts it back. Lay them in the right order. The key holds the pattern at each place, and the
// cakes on the staircase table follow it.
class M4SMooncakeLock : public KeyLock {
public:
    static void Describe(Class<M4SMooncakeLock>& c);

    void LockReset() override;
    void LockOpen() override;
    // The mouldy cake beside the tray, which is no part of the puzzle.
    void Btn_Bad();

    int m_ChooseIndex = -1;

protected:
    void InitOnce() override;
    void CloseInit() override;

private:
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;
    // Puts a lifted cake back at once.
    void PutBack();

    std::vector<Ref<Image>> m_MainChooseImage;
    std::vector<Ref<Image>> m_ChooseImage;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<Ref<Node>> m_MoveRrans;
    std::vector<Vec2> m_InitPosition;
};

} // namespace lk
