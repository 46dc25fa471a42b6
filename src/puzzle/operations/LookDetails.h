#pragma once

#include "scene/GameBase.h"

namespace lk {

class Button;
class Image;
class Text;

// A button that shows a text over the game view, such as the words of a letter, until the player taps it away.
class LookDetails : public GameBase {
public:
    static void Describe(Class<LookDetails>& c);

    // Hides the text if it is showing.
    void BtnShowText();
    void BtnHideText();

private:
    static constexpr int m_FontSize = 28;

    void Start() override { Init(); }
    void OnDestroy() override;
    void Init();

    Ref<Button> _button;
    Ref<Image> m_blackImage;
    Ref<Image> m_MaskImage;
    Ref<Text> m_Text;
    std::string m_TextId;
    Ref<Node> m_tippopTrans;

    bool m_IsShow = false;
    Ref<Node> m_InitMaskTransformparent;
};

} // namespace lk
