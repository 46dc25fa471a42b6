/*
 * Works out what a clip looks like at a given moment and writes that to the scene's nodes. A clip
 * passes the time to its tracks in list order, and a track evaluates its keyed properties one
 * after another and sets them on its node. No playback position is kept here: the caller supplies
 * the time and fires the events.
 */
#include "engine/anim/Clip.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace lk {

namespace {

template <class T>
Seconds EndOf(const Keyframes<T>& keys)
{
    // The last key is also the latest, since reading rejects keys that are out of order.
    return keys.empty() ? 0s : keys.back().time;
}

template <class T>
T ValueAt(const Keyframes<T>& keys, Seconds time, Ease ease)
{
    // Finds the first key later than `time`, so a key at exactly that time already counts as
    // reached. Before the first key, its value holds. Of two keys at the same time the later one
    // in the list wins, and the division below never sees a gap of zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe<T>& last = next[-1];
    // Sprites cannot be scaled and a bool must not be blended, so both jump. Other values blend:
    // with linear ease, keys [0, -300] and [0.4, 0] give -225 at 0.1 s, a quarter of the way.
    if constexpr (requires { last.value * 0.5f; } && !std::is_same_v<T, bool>) {
        if (next != keys.end())
            return last.value
                   + (next->value - last.value) * Evaluate(ease, (time - last.time) / (next->time - last.time));
    }
    return last.value;
}

} // namespace

void Track::Describe(Class<Track>& c)
{
    c.Field("node", &Track::node);
    c.Field("ease", &Track::ease);
    c.Field("at", &Track::at);
    c.Field("x", &Track::x);
    c.Field("y", &Track::y);
    c.Field("size", &Track::size);
    c.Field("scale", &Track::scale);
    c.Field("rotate", &Track::rotate);
    c.Field("color", &Track::color);
    c.Field("alpha", &Track::alpha);
    c.Field("fill", &Track::fill);
    c.Field("image", &Track::image);
    c.Field("active", &Track::active);
}

Seconds Track::End() const
{
    return std::max({EndOf(at), EndOf(x), EndOf(y), EndOf(size), EndOf(scale), EndOf(rotate), EndOf(color),
                     EndOf(alpha), EndOf(fill), EndOf(image), EndOf(active)});
}

void Track::Sample(Seconds time) const
{
    const auto drive = [&](const auto& keys, auto set) {
        // A track whose node is unset or gone does nothing.
        if (node && !keys.empty())
            set(ValueAt(keys, time, ease));
    };
    drive(at, [&](Vec2 value) { node->SetAnchoredPosition(value); });
    // Reads the other axis back from the node, so it must follow `at`: x keys then replace only
    // the x that `at` has just set.
    drive(x, [&](float value) { node->SetAnchoredPosition({value, node->AnchoredPosition().y}); });
    drive(y, [&](float value) { node->SetAnchoredPosition({node->AnchoredPosition().x, value}); });
    drive(size, [&](Vec2 value) { node->SetSizeDelta(value); });
    drive(scale, [&](Vec2 value) { node->SetLocalScale({value, 1}); });
    drive(rotate, [&](float value) { node->SetAngle(value); });
    drive(color, [&](Color value) { node->GetComponent<Graphic>()->SetColor(value); });
    // Comes after `color`, so that on a graphic with both keyed the alpha from here is the one
    // that stays.
    drive(alpha, [&](float value) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>())
            group->SetAlpha(value);
        else
            node->GetComponent<Graphic>()->SetAlpha(value);
    });
    drive(fill, [&](float value) { node->GetComponent<Image>()->SetFillAmount(value); });
    drive(image, [&](std::shared_ptr<Sprite> value) { node->GetComponent<Image>()->SetSprite(std::move(value)); });
    drive(active, [&](bool value) { node->SetActive(value); });
}

void Clip::Describe(Class<Clip>& c)
{
    c.Field("name", &Clip::name);
    c.Field("state", &Clip::state);
    c.Field("length", &Clip::length);
    c.Field("loop", &Clip::loop);
    c.Field("tracks", &Clip::tracks);
    c.Field("events", &Clip::events);
}

Seconds Clip::Length() const
{
    // A given length of 1 s with an event at 2 s makes a clip of 2 s.
    Seconds end = std::max(length, EndOf(events));
    for (const Track& track : tracks)
        end = std::max(end, track.End());
    return end;
}

void Clip::Sample(Seconds time) const
{
    for (const Track& track : tracks)
        track.Sample(time);
}

} // namespace lk
