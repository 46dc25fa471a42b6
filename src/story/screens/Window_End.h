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
    // After the sealed ending: the talisman can be written again, from its first word.
    void Btn_WriteAgain();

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
    // The film's lines, which the sealed ending tells otherwise, and the way back to the altar.
    std::vector<Ref<Text>> m_Lines;
    std::vector<std::string> m_SealedLines;
    Ref<Node> m_WriteAgain;
    std::string m_BgmSound = "BGM_End";
    bool m_IsPlay = false;
};

} // namespace lk
