/*
 * Fades graphics, sets their colours and runs counting numbers in texts. The fades go through
 * FadeAfresh and most instant changes through SetAlphaNow, both of which complete the target's
 * running tweens before touching the alpha. The image overloads without a RaycastTarget first look
 * for a canvas group on the node and act on that instead. The number tweens parse their ends with
 * the lenient parsers of the text extensions and share Count, which differs only in the function
 * that shows each value.
 */
#include "core/extensions/UiExtensions.h"

#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Toggle.h"

namespace lk {

namespace {

constexpr Seconds kDefaultFade = 1s;

template <class Target>
Tween FadeAfresh(Ref<Target> target, float alpha, Seconds duration)
{
    // Must come before the new fade starts; otherwise the old and the new one would both drive the
    // alpha.
    tween::Complete(target);
    return tween::Fade(target, alpha, duration);
}

void SetAlphaNow(Ref<Graphic> graphic, float alpha)
{
    // A fade still running would overwrite the alpha set below on its next step, so it is ended
    // first.
    tween::Complete(graphic);
    graphic->SetAlpha(alpha);
}

Tween FadeImage(Ref<Image> image, float alpha, Seconds duration)
{
    const Ref<CanvasGroup> group = image->GetComponent<CanvasGroup>();
    return group ? FadeAfresh(group, alpha, duration) : FadeAfresh(image, alpha, duration);
}

void SetImageAlphaNow(Ref<Image> image, float alpha)
{
    if (const Ref<CanvasGroup> group = image->GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else
        SetAlphaNow(image, alpha);
}

Tween FadeWithInput(Ref<Graphic> graphic, float alpha, bool raycastTarget)
{
    const Tween fade = FadeAfresh(graphic, alpha, kDefaultFade);
    // Takes effect as the fade starts, not when it ends: a graphic hidden with false stops taking
    // hits while it is still visible.
    graphic->SetRaycastTarget(raycastTarget);
    return fade;
}

template <class Number, class Show>
Tween Count(Ref<Text> text, Number from, Number to, Seconds duration, Show show)
{
    // The text is the tween's target, which is what ties the count to it. The start value is
    // captured by copy, as the getter runs after this function has returned.
    return tween::To(text, [from] { return from; }, show, to, duration);
}

Tween EmptyTween(Ref<Text> text)
{
    // Gives callers a Tween to hold or chain even when there is nothing to count. Its show
    // function does nothing, so the text keeps what it has.
    return Count(text, 0, 0, 0s, [](int) {});
}

std::string KeepOnly(std::string_view text, std::string_view characters)
{
    std::string kept(text);
    // Splits a number from its unit: from "1.5K" the digits and the point leave "1.5", the letters
    // leave "K".
    std::erase_if(kept, [characters](char c) { return characters.find(c) == std::string_view::npos; });
    return kept;
}

} // namespace

namespace Extension {

Tween Show(Ref<Image> image, Seconds duration)
{
    return FadeImage(image, 1, duration);
}

Tween Hide(Ref<Image> image, Seconds duration)
{
    return FadeImage(image, 0, duration);
}

void Visiable(Ref<Image> image)
{
    SetImageAlphaNow(image, 1);
}

void InVisiable(Ref<Image> image)
{
    SetImageAlphaNow(image, 0);
}

Tween Show(Ref<SpriteRenderer> sprite, Seconds duration, float alpha)
{
    return FadeAfresh(sprite, alpha, duration);
}

Tween Hide(Ref<SpriteRenderer> sprite, Seconds duration)
{
    return FadeAfresh(sprite, 0, duration);
}

void Visiable(Ref<SpriteRenderer> sprite, float alpha)
{
    SetAlphaNow(sprite, alpha);
}

void InVisiable(Ref<SpriteRenderer> sprite)
{
    SetAlphaNow(sprite, 0);
}

Tween Show(Ref<Text> text)
{
    return FadeAfresh(text, 1, kDefaultFade);
}

Tween Hide(Ref<Text> text)
{
    return FadeAfresh(text, 0, kDefaultFade);
}

void Visiable(Ref<Text> text)
{
    SetAlphaNow(text, 1);
}

void InVisiable(Ref<Text> text)
{
    SetAlphaNow(text, 0);
}

Tween Show(Ref<Graphic> graphic, RaycastTarget raycastTarget)
{
    return FadeWithInput(graphic, 1, raycastTarget.on);
}

Tween Hide(Ref<Graphic> graphic, RaycastTarget raycastTarget)
{
    return FadeWithInput(graphic, 0, raycastTarget.on);
}

void Visiable(Ref<Image> image, RaycastTarget raycastTarget)
{
    SetAlphaNow(image, 1);
    image->SetRaycastTarget(raycastTarget.on);
}

Tween PasswordRight(Ref<Text> text)
{
    // Ends any earlier tween on this text, so that two do not write to it at once.
    tween::Complete(text);
    return tween::Type(text, "✓", 500ms, Scramble::Yes);
}

void SetText(Ref<Text> text, std::string_view id)
{
    text->SetText(ToLanguage(id));
}

} // namespace Extension

namespace EngineExtensions {

void SetAlpha(Ref<Graphic> graphic, int alpha)
{
    // Values outside the range are clamped, so 300 gives 1. The float divisor matters: with a
    // plain 255, integer division would turn everything below 255 into 0.
    graphic->SetAlpha(std::clamp(alpha, 0, 255) / 255.0f);
}

void SetColor(Ref<Graphic> graphic, float r, float g, float b, float a)
{
    graphic->SetColor(Tools::GetColorFloat(r, g, b, a));
}

void SetColor255(Ref<Graphic> graphic, int r, int g, int b, int a)
{
    graphic->SetColor(Tools::GetColor255(r, g, b, a));
}

void SetColorHex(Ref<Graphic> graphic, std::string_view html)
{
    graphic->SetColor(Tools::GetColorHex(html));
}

Color ToColorHex(std::string_view html)
{
    return Tools::GetColorHex(html);
}

Color SetRandomColor(Ref<Image> image)
{
    constexpr float kPale = 200 / 255.0f;
    // One channel is full, one sits at the pale limit of about 0.78 and one falls between them, so
    // no channel gets darker than that limit.
    const auto channels = Tools::RandomSortList<float>({Random::Range(kPale, 1.0f), 1, kPale});
    image->SetColor({channels[0], channels[1], channels[2], 1});
    return image->GetColor();
}

} // namespace EngineExtensions

namespace ExtendMethods {

Color ToColor(std::string_view html)
{
    // Adds the "#" only where it is absent, so "FF0000" and "#FF0000" give the same colour.
    return Tools::ParseHtmlColor(StringUtil::Concat(html.starts_with('#') ? "" : "#", html, "")).value_or(kWhite);
}

void SetOnValueChanged(Ref<Toggle> toggle, const Callback<bool>& listener)
{
    // Removing has to come first: adding alone would make the listener run twice per change after
    // a second call.
    toggle->onValueChanged.Remove(listener);
    toggle->onValueChanged.Add(listener);
}

Tween TweenTextNumber(Ref<Text> text, std::string_view from, std::string_view to, Seconds duration)
{
    const std::int64_t first = EngineExtensions::ToLong(from);
    const std::int64_t last = EngineExtensions::ToLong(to);
    // Unreadable text counts as 0 here. When both ends are equal the text is not rewritten, so the
    // caller must already have set it.
    if (first == last)
        return EmptyTween(text);
    return Count(text, first, last, duration, [text](std::int64_t value) { text->SetText(fmt::to_string(value)); });
}

Tween TweenTextBigNumber(Ref<Text> text, double num, std::string_view from, std::string_view to, Seconds duration)
{
    constexpr std::string_view kNumber = "0123456789.";
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const float first = EngineExtensions::ToFloat(KeepOnly(from, kNumber));
    const float last = EngineExtensions::ToFloat(KeepOnly(to, kNumber));
    if (first == last)
        return EmptyTween(text);
    // The suffix comes from `to` and stays for the whole count: with `num` at 1500, "1.5K" to
    // "2.5K" runs through values such as "2.0K". Below 1000 the value is truncated first, because
    // the format alone would round 9.7 up to "10".
    return Count(text, first, last, duration, [text, num, suffix = KeepOnly(to, kLetters)](float value) {
        text->SetText((num >= 1000 ? fmt::format("{:.1f}", value) : fmt::format("{:.0f}", std::trunc(value))) + suffix);
    });
}

Tween DoTextNumber(Ref<Text> text, std::int64_t from, std::int64_t to, Callback<std::int64_t> update, Seconds duration)
{
    // Called directly so that the start value shows now and does not wait for the tween's first
    // step.
    update(from);
    return Count(text, from, to, duration, update);
}

} // namespace ExtendMethods

} // namespace lk
