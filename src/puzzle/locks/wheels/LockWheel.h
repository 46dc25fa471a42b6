#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

// One wheel of a lock. It may have a strip, which holds the value shown and the next, and slides from one to the other.
class LockWheel : public Component {
public:
    static void Describe(Class<LockWheel>& c);

    // Shows the value at once.
    void SetIndex(int index);
    // Ends the slide before it, and starts one that ends on the value. A wheel without a strip stays as it is.
    Tween SlideTo(int index, Vec2 itemSpace);

protected:
    // Draws the value, and on the strip the one after it.
    virtual void Draw(int index) = 0;
    static void PlaceNext(Ref<Node> next, bool slides, Vec2 itemSpace);

    Ref<Node> m_MoveTrans;
    Seconds m_SliderSpeed = 200ms;
};

} // namespace lk
