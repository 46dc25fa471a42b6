#pragma once

#include "engine/tween/Ease.h"
#include "ui/windows/WindowBase.h"

namespace lk {

class CanvasGroup;

// The notice that every launch begins with. Confirming it leads to the title.
class Window_Declaration : public WindowBase {
public:
    static void Describe(Class<Window_Declaration>& c);

    static void OpenWindow();
    static void CloseWindow();

    void Open() override;

private:
    void Btn_Confirm();

    Routine Appear();
    Routine LeaveForTitle();
    void SetPanelTouchable(bool touchable) const;

    // The cover that fades in after Confirm.
    Ref<CanvasGroup> m_Fo;
    Ref<CanvasGroup> m_Declaration;
    Ref<CanvasGroup> m_HuaweiGo;
    Curve m_FoCurve{{0, 0}, {1, 1}};
    Seconds m_FadeTime{0};
    Seconds m_DeclarationFadeTime = 1s;
};

} // namespace lk
