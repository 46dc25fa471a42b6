#pragma once

#include "chapters/late/CycleLock.h"

namespace lk {

class Image;
class Text;
struct Sprite;

// Four cups on the table of the wake, one for each grown-up who sat up. A tap pours once more into a cup, and a tap on
// a full one empties it. Each cup's bottom shows, in strokes, how often it wants pouring; poured right, the pictures
// in the bottoms rise, and show the buttons of the cold cabinet.
class M4VRTeaTableLock : public CycleLock {
public:
    static void Describe(Class<M4VRTeaTableLock>& c);

    void OnOpen() override;
    void LockOpen() override;
    // The cups as poured right, with the pictures risen.
    void LockComplete();
    static float GetScale(int value);

protected:
    void RandomInit() override;
    void CloseInit() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int cup) override;
    bool IsWon() const override;

private:
    void Show(std::span<const int> key) override;
    void ShowBottoms(bool isRisen);
    Routine Pour(int cup, int value);
    Routine Empty(int cup);

    std::vector<Ref<Node>> m_Teacup;
    std::vector<Ref<Node>> m_WaterImage;
    Ref<Node> m_KettleAnim;
    // What each cup's bottom shows: its strokes while it waits, its picture once all are poured.
    std::vector<Ref<Image>> m_BottomImage;
    std::vector<std::shared_ptr<Sprite>> m_StrokeSprite;
    std::vector<std::shared_ptr<Sprite>> m_RisenSprite;
    // Shows the answer as digits, for a developer's eye only.
    Ref<Text> m_Text;
    bool m_IsEmptied = false;
    Vec2 m_KettlePlace{0};
};

} // namespace lk
