#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class Image;
class Text;

// The ending: an animation that a held finger speeds up, and then the buttons.
class Window_End : public WindowBase {
public:
    static void Describe(Class<Window_End>& c);

    // Behind the curtain.
    static void OpenWindow(Callback<Ref<Window_End>> opened = {});
    static Ref<Window_End> GetWindow();
    static void HideWindow();

    void Open() override;

private:
    void OnDestroy() override;

    void ClickDown();
    void ClickUp();
    void AnimCGEnd();
    void Btn_BackStart();
    void Btn_Support();
    void Btn_Appraise();
    void Btn_QQ();

    void SetPlaying(bool playing);
    void SetSpeed(float speed) const;
    void UpdateText() const;

    Ref<AnimBase> m_Animator;
    Ref<Image> m_Black;
    Ref<Node> m_Mask;
    Ref<Node> m_BtnGroup;
    Ref<Node> m_AnimBtn;
    Ref<Text> m_AdText;
    Ref<Node> m_Appraise;
    Ref<Node> m_AddChat;
    Ref<Node> m_Mail;
    std::string m_BgmSound = "BGM_End";
    bool m_IsPlay = false;
};

} // namespace lk
