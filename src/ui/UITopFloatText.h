#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Animator;
class Text;

// The banner at the top of the screen for short remarks. Its texts may be ids or finished texts.
class UITopFloatText : public Component {
public:
    static void Describe(Class<UITopFloatText>& c);

    static inline Ref<UITopFloatText> Instance;

    static void ShowText(const std::string& text);
    void Show(const std::string& text) const;
    void SetText(const std::string& text) const;

    Ref<Text> m_Text;

private:
    void Awake() override { Instance = this; }

    Ref<Animator> m_Animator;
};

} // namespace lk
