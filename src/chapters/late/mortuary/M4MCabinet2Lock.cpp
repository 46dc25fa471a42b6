/*
 * Draws a slot's value as the scale and tint of its button, at once through Show and over a short
 * time through ShowTurn.
 */
#include "chapters/late/mortuary/M4MCabinet2Lock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kPushTime = 200ms;
constexpr float kPushedScale = 0.85f;
constexpr Color kPushedColor{0.6f, 0.6f, 0.6f, 1};

float ScaleOf(int value)
{
    // Anything but 0 counts as pushed in.
    return value != 0 ? kPushedScale : 1;
}

Color ColorOf(int value)
{
    return value != 0 ? kPushedColor : Color{};
}

} // namespace

void M4MCabinet2Lock::Describe(Class<M4MCabinet2Lock>&) {}

void M4MCabinet2Lock::Show(std::span<const int> key)
{
    for (int slot = 0; slot < std::ssize(key); ++slot) {
        const Ref<Image> button = m_Triggers.at(slot);
        // The scale runs on the node and the tint on the image, so both are stopped; one left
        // running would overwrite the values set below.
        tween::Kill(Ref<Node>(button));
        tween::Kill(button);
        button->GetNode().SetLocalScale(Vec3(ScaleOf(key[slot])));
        button->SetColor(ColorOf(key[slot]));
    }
}

void M4MCabinet2Lock::ShowTurn(int slot)
{
    const Ref<Image> button = m_Triggers.at(slot);
    // Reads m_MyKey, so the slot must already hold its new value.
    const int value = m_MyKey.at(slot);
    Move(tween::Scale(button, ScaleOf(value), kPushTime));
    Move(tween::Tint(button, ColorOf(value), kPushTime));
}

} // namespace lk
