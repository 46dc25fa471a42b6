#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class LockTextItem;
class Text;

// A row of wheels with numbers or words on them. A tap turns a wheel on by one; set them all right to open.
// Reset and Skip leave the wheels as they stand.
class LockTextBase : public LockBase {
public:
    static void Describe(Class<LockTextBase>& c);

protected:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;
    void Btn_TriggerClick(int wheel) override;

private:
    void Show(std::span<const int> key);
    void ShowCopy(int wheel, int value);

    // The wheels, and how the room shows them.
    std::vector<Ref<LockTextItem>> m_ContentTrans;
    std::vector<Ref<Text>> m_MainContentTrans;
    bool m_IsSlider = false;
    Vec2 m_ItemSpace{0};
};

} // namespace lk
