#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Makes the canvas on its node scale with the screen's width or height, whichever keeps the reference area in view.
class ScreenAdapter : public Component {
public:
    static inline float ScreenAspect = 1;
    static inline bool IsPad = false;
    static bool IsNotch() { return ScreenAspect <= 0.5f; }

    void ScreenAdapt() const;

    Vec2 m_ScreenSize{640, 1138};

private:
    void Awake() override;
    void Start() override { ScreenAdapt(); }
};

// The same, and it also works out how a landscape picture of 1136 x 640 would fill the screen.
class ScreenAdaptCtrl : public Component {
public:
    static inline float ScreenAspect = 1;
    static inline bool IsPad = false;
    static bool IsNotch() { return ScreenAspect <= 0.5f; }
    static inline Vec3 FullScreenScale{1};
    static inline Vec3 FullScreenSize{0};

    void ScreenAdapt() const;

private:
    void Start() override { ScreenAdapt(); }
};

} // namespace lk
