/*
 * Builds tweens that animate UI components through their getters and setters. Those for a single
 * property share the Property helper, while the scrolling ones call To themselves because the
 * getter yields both axes at once. Type uses Drive with two nested functions: the outer one reads
 * the old text and returns the inner one, which rebuilds the text for a given progress.
 */
#include "engine/ui/UiTweens.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk::tween {

namespace {

constexpr std::string_view kScrambleCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Value is deduced from the getter, the setter and the end value alike, so all three must have
// exactly the same type.
template <class T, class Value>
Tween Property(Ref<T> target, Value (T::*get)() const, void (T::*set)(Value), Value end, Seconds duration)
{
    // The lambdas below hold this bare pointer, so they may run only while the component lives.
    T* object = &*target;
    return To(target, [=] { return (object->*get)(); }, [=](Value value) { (object->*set)(value); }, end, duration);
}

std::string RandomCharacters(size_t count)
{
    std::string text(count, ' ');
    for (char& character : text)
        character = kScrambleCharacters[Random::Range(0, static_cast<int>(kScrambleCharacters.size()))];
    return text;
}

} // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, Seconds duration)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, Seconds duration)
{
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, Seconds duration)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fill(Ref<Image> image, float amount, Seconds duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Type(Ref<Text> text, std::string end, Seconds duration, Scramble scramble)
{
    return Drive(text, duration, [=]() -> Apply {
        // Read when this function runs, not when the tween is built. Lengths count parsed
        // characters, so tags add nothing to them.
        const std::u32string old = RichText::Parse(text->GetText()).characters;
        const size_t length = RichText::Parse(end).characters.size();
        return [=](float progress) {
            // Sets the text exactly as given, whatever the rounding below would have left.
            if (progress >= 1)
                return text->SetText(end);

            const auto share = [progress](size_t count) {
                // Progress below 0 is raised to 0, because a negative number would not fit the
                // unsigned count.
                return static_cast<size_t>(std::lround(static_cast<float>(count) * std::max(progress, 0.f)));
            };
            const size_t typed = share(length);
            // Erasing is paced by the longer text. With 10 old characters, 4 new ones and progress
            // 0.5, 2 are typed and 5 erased, so 7 show. The minimum keeps substr from starting
            // past the end when the old text is the shorter.
            const size_t erased = std::min(old.size(), share(std::max(length, old.size())));
            // The scrambled rest is drawn anew on every update, so it flickers; it fills the text
            // up to its final length.
            text->SetText(
                RichTextPrefix(end, typed)
                + (scramble == Scramble::Yes ? RandomCharacters(length - typed) : Utf8::Encode(old.substr(erased))));
        };
    });
}

Tween ScrollX(Ref<ScrollView> view, float position, Seconds duration)
{
    return To(
        view, [view] { return view->NormalizedPosition().x; }, [view](float x) { view->SetHorizontalPosition(x); },
        position, duration);
}

Tween ScrollY(Ref<ScrollView> view, float position, Seconds duration)
{
    return To(
        view, [view] { return view->NormalizedPosition().y; }, [view](float y) { view->SetVerticalPosition(y); },
        position, duration);
}

} // namespace lk::tween
