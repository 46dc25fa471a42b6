/*
 * Gives UI tests a canvas to put graphics on and a finger that sends input through the engine, in
 * coordinates counted from the middle of the screen.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace lk {

// An overlay canvas and a finger. Points are in canvas units from the middle of the screen.
class CanvasFixture : public EngineTest {
protected:
    // Half of a 640 by 1136 screen; a tap at (100, -68) lands on (420, 500).
    static constexpr Vec2 kMiddle{320, 568};

    CanvasFixture() { MakeLayer(m_Root); }

    template <class Caster = GraphicRaycaster>
    static Ref<Canvas> MakeLayer(Ref<Node> node)
    {
        node->AddComponent<Caster>();
        return node->AddComponent<Canvas>();
    }

    template <class T = Image>
    Ref<T> Add(std::string name, Vec2 at, Vec2 size, Ref<Node> parent = {})
    {
        const Ref<Node> node = Node::Create(std::move(name), parent ? parent : m_Root);
        node->SetAnchoredPosition(at);
        node->SetSize(size);
        return node->AddComponent<T>();
    }

    void Tap(Vec2 at) { player.TapAt(kMiddle + at); }
    void Press(Vec2 at) { player.Press(kMiddle + at); }
    // These two get there in one frame, however far it is.
    void Move(Vec2 to) { Push(Input::PushPointerMove, to); }
    void Release(Vec2 at) { Push(Input::PushPointerUp, at); }

    // Created before the constructor's body hands it to MakeLayer, and after EngineTest has
    // registered the classes.
    Ref<Node> m_Root = Node::Create("Canvas");

private:
    void Push(void (*push)(Vec2), Vec2 at)
    {
        // The event is pushed first and the step then lets a frame take it; without the step a
        // test would check the state before the input.
        push(kMiddle + at);
        player.Step();
    }
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

} // namespace lk
