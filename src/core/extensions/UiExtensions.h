#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

class Toggle;

// Fades of images, texts and sprites. Each first completes the fades already running on its target.
namespace Extension {

// These four act on the canvas group of the image's node when it has one. A group's running fades are completed by
// Show and Hide only.
Tween Show(Ref<Image> image, Seconds duration);
Tween Hide(Ref<Image> image, Seconds duration);
void Visiable(Ref<Image> image);
void InVisiable(Ref<Image> image);

Tween Show(Ref<SpriteRenderer> sprite, Seconds duration, float alpha = 1);
Tween Hide(Ref<SpriteRenderer> sprite, Seconds duration);
void Visiable(Ref<SpriteRenderer> sprite, float alpha = 1);
void InVisiable(Ref<SpriteRenderer> sprite);

// Over one second.
Tween Show(Ref<Text> text);
Tween Hide(Ref<Text> text);
void Visiable(Ref<Text> text);
void InVisiable(Ref<Text> text);

// Only a real bool makes one, so that a number meant as seconds is never taken for it.
struct RaycastTarget {
    RaycastTarget(std::same_as<bool> auto value)
        : on(value)
    {
    }

    bool on;
};

// These also set whether the pointer can hit it, fade over one second, and look for no group.
Tween Show(Ref<Graphic> graphic, RaycastTarget raycastTarget);
Tween Hide(Ref<Graphic> graphic, RaycastTarget raycastTarget);
void Visiable(Ref<Image> image, RaycastTarget raycastTarget);

// Scrambles the text into a tick.
Tween PasswordRight(Ref<Text> text);

// Shows the text of the id in the current language.
void SetText(Ref<Text> text, std::string_view id);

} // namespace Extension

namespace EngineExtensions {

// From 0 to 255.
void SetAlpha(Ref<Graphic> graphic, int alpha);
void SetColor(Ref<Graphic> graphic, float r, float g, float b, float a);
void SetColor255(Ref<Graphic> graphic, int r, int g, int b, int a);
void SetColorHex(Ref<Graphic> graphic, std::string_view html);
Color ToColorHex(std::string_view html);
// A random pastel, which it also returns.
Color SetRandomColor(Ref<Image> image);

} // namespace EngineExtensions

namespace ExtendMethods {

// The "#" may be left out. White when unreadable.
Color ToColor(std::string_view html);

// Registers the listener exactly once, however often a copy of it is passed.
void SetOnValueChanged(Ref<Toggle> toggle, const Callback<bool>& listener);

// Counts from one number to the other in the text.
Tween TweenTextNumber(Ref<Text> text, std::string_view from, std::string_view to, Seconds duration);
// The same for numbers such as "1.5K", with a decimal place when `num` is 1000 or more.
Tween TweenTextBigNumber(Ref<Text> text, double num, std::string_view from, std::string_view to, Seconds duration);
// Passes each value of the count to the action, the first one at once. The count ends with the text.
Tween DoTextNumber(Ref<Text> text, std::int64_t from, std::int64_t to, Callback<std::int64_t> update, Seconds duration);

} // namespace ExtendMethods

} // namespace lk
