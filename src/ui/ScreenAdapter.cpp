/*
 * Fits the canvas to the screen's shape and publishes the result as ScreenAspect and IsPad.
 * FitToScreen does the arithmetic for both classes; ScreenAdaptCtrl also derives a full-screen
 * scale and size.
 */
#include "ui/ScreenAdapter.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "engine/system/Settings.h"
#include "engine/ui/CanvasScaler.h"

namespace lk {

namespace {

// Compared with the longer side over the shorter, so turning the device changes nothing: 2048 by
// 1536 gives 1.33, a pad, and 1920 by 1080 gives 1.78, not a pad.
constexpr float kPadAspect = 1.7f;
constexpr Vec2 kLandscape{1136, 640};

struct Fit {
    float aspect;
    bool isPad;
    bool matchesWidth;
};

Fit FitToScreen(CanvasScaler& scaler)
{
    const Vec2 screen = Screen::Size();
    const Vec2 reference = scaler.ReferenceResolution();
    const Fit fit{.aspect = screen.x / screen.y,
                  .isPad = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kPadAspect,
                  .matchesWidth = screen.x / screen.y < reference.x / reference.y};
    // 0 matches the width and 1 the height. A screen narrower in shape than the reference matches
    // its width, so the sides of the layout are not cut off.
    scaler.SetMatch(fit.matchesWidth ? 0 : 1);
    return fit;
}

} // namespace

void ScreenAdapter::Awake()
{
    m_ScreenSize = Screen::Size();
    ScreenAdapt();
}

void ScreenAdapter::ScreenAdapt() const
{
    const Fit fit = FitToScreen(*GetComponent<CanvasScaler>());
    ScreenAspect = fit.aspect;
    IsPad = fit.isPad;
}

void ScreenAdaptCtrl::ScreenAdapt() const
{
    // The model name is only logged; IsPad comes from the screen's shape.
    const std::string model = ToLower(Settings::GetString("build.deviceModel", "Desktop"));
    LogInfo("{}", model);
    if (model.starts_with("ipad"))
        LogInfo("Screen adapt IPad");

    CanvasScaler& scaler = *GetComponent<CanvasScaler>();
    const Fit fit = FitToScreen(scaler);
    // Matched by height, a screen twice as wide as high gives 2 times 640 / 1136, about 1.127, and
    // so a FullScreenSize of about 1280 by 721: the full width in unchanged proportions.
    const float scale = fit.matchesWidth ? 1 : fit.aspect * kLandscape.y / kLandscape.x;
    ScreenAspect = fit.aspect;
    IsPad = fit.isPad;
    FullScreenScale = {scale, scale, 1};
    FullScreenSize = {fit.matchesWidth ? scaler.ReferenceResolution() : kLandscape * scale, 0};
    Log::i(fmt::format("适配 is ipad {}", IsPad ? "True" : "False"));
}

} // namespace lk
