#pragma once

#include "ui/curtains/Curtain.h"

namespace lk {

class Text;

// The curtain over the whole screen, which can carry a line of text.
class UITransition : public Curtain {
public:
    static void Describe(Class<UITransition>& c);

    // Goes on from the alpha it has. With a time of 0, here and below, the action runs at once.
    static void Play(Action action, Seconds time);
    // When the curtain is not up, only the action runs.
    static void Hide(Action action, Seconds time);
    // From Play until a fade-out has ended.
    static bool IsPlay();

    static void ShowText(const std::string& text, Seconds time);
    static void SetTouch(bool allowed);

private:
    void Awake() override { s_Instance = this; }

    void FadeText(float alpha, Seconds time) const;

    static inline Ref<UITransition> s_Instance;

    Ref<Text> m_ShowText;
};

} // namespace lk
