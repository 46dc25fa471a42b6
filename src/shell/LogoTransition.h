#pragma once

#include "engine/scene/Component.h"

namespace lk {

class CanvasGroup;
class Image;
class ShineSweep;
struct Sprite;

// The logo at start-up: it fades in, shines, holds, reports that, and then stays until it is removed.
class LogoTransition : public Component {
public:
    static void Describe(Class<LogoTransition>& c);

    // Without a picture the template's own stays.
    static void ShowLogo(Action onAnimationEnd, std::shared_ptr<Sprite> picture, bool tapTapShow);
    // `removed` runs a frame after the splash has gone, also when there was none.
    static void RemoveLogo(Action removed);

    void DelayStart(Seconds delay, Action action);

private:
    void Start() override;

    Routine ShowLight();
    void StartWindow();
    Routine Remove(Action removed);

    static inline Ref<LogoTransition> m_LogoTransition;

    Action OnAnimationEnd;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_LogoImage;
    Ref<ShineSweep> m_shiny;
    Ref<Node> m_TapTapImage;
    std::shared_ptr<Sprite> logoSpr;
    bool TapTapShow = false;
};

} // namespace lk
