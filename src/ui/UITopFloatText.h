#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Animator;
class Text;

// The banner at the top of the screen for short remarks. Its texts may be ids or finished texts. Its plate keeps its
// width and grows downwards to hold the words.
class UITopFloatText : public Component {
public:
    static void Describe(Class<UITopFloatText>& c);

    static inline Ref<UITopFloatText> Instance;

    static void ShowText(const std::string& text);
    void Show(const std::string& text) const;
    void SetText(const std::string& text) const;
    // Puts the banner just below that node, or back in its own place when there is none.
    void StandBelow(Ref<Node> above) const;

    Ref<Text> m_Text;

private:
    void Awake() override;

    Ref<Node> m_Plate;
    Ref<Animator> m_Animator;
    float m_RestY = 0;
    float m_LeastHeight = 0;
};

} // namespace lk
