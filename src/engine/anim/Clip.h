#pragma once

#include "engine/scene/reflection/Reflection.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace lk {

struct Sprite;

// A value at a moment of a clip, written `[seconds, value]`.
template <class T>
struct Keyframe {
    Seconds time{0};
    T value{};
};

template <class T>
struct Codec<Keyframe<T>> {
    static void Read(Keyframe<T>& key, const DataReader& data)
    {
        int count = 0;
        if (data.IsList()) {
            data.ForEachItem([&](const DataReader& item) {
                if (count++ == 0)
                    ReadValue(key.time, item);
                else
                    ReadValue(key.value, item);
            });
        }
        if (count != 2)
            data.Fail("expected [seconds, value]");
    }

    static void Copy(Keyframe<T>& to, const Keyframe<T>& from, const CloneMap& clones)
    {
        to.time = from.time;
        CopyValue(to.value, from.value, clones);
    }
};

// In order of time.
template <class T>
struct Keyframes : std::vector<Keyframe<T>> {};

template <class T>
struct Codec<Keyframes<T>> : Codec<std::vector<Keyframe<T>>> {
    static void Read(Keyframes<T>& keys, const DataReader& data)
    {
        Codec<std::vector<Keyframe<T>>>::Read(keys, data);
        if (!std::ranges::is_sorted(keys, {}, &Keyframe<T>::time))
            data.Fail("the keys are not in order of time");
    }
};

// How one node changes during a clip. A property without keys is left alone.
struct Track {
    static void Describe(Class<Track>& c);

    Seconds End() const;
    void Sample(Seconds time) const;

    Ref<Node> node;
    // Between each key and the next.
    Ease ease = Ease::Linear;
    Keyframes<Vec2> at;
    Keyframes<float> x;
    Keyframes<float> y;
    Keyframes<Vec2> size;
    Keyframes<Vec2> scale;
    Keyframes<float> rotate;
    Keyframes<Color> color;
    // Of its group, or else of its graphic.
    Keyframes<float> alpha;
    Keyframes<float> fill;
    // These two jump from key to key.
    Keyframes<std::shared_ptr<Sprite>> image;
    Keyframes<bool> active;
};

// A keyframed animation, with calls to make at chosen moments:
//
//     name: Show
//     tracks: [{node: Title, x: [[0, -300], [0.4, 0]], alpha: [[0, 0], [0.4, 1]], ease: OutCubic}]
//     events: [[1, AnimChat(C1_040)], [2, AnimEnd]]
struct Clip {
    static void Describe(Class<Clip>& c);

    // Up to the last key or event, or the given length if that is more.
    Seconds Length() const;
    void Sample(Seconds time) const;

    std::string name;
    // For an Animator: the value of its parameter that plays this clip. By default, its place in the list.
    std::optional<int> state;
    Seconds length{0};
    bool loop = false;
    std::vector<Track> tracks;
    Keyframes<Event<>> events;
};

} // namespace lk
