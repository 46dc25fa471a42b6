#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace lk {

// An overlay canvas and a finger. Points are in canvas units from the middle of the screen.
class CanvasFixture : public EngineTest {
protected:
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

    static void Step(int frames = 1)
    {
        while (frames-- > 0)
            Frame::Step(Seconds(1.f / 60));
    }

    static void Press(Vec2 at) { Push(Input::PushPointerDown, at); }
    static void Move(Vec2 to) { Push(Input::PushPointerMove, to); }
    static void Release(Vec2 at) { Push(Input::PushPointerUp, at); }

    static void Tap(Vec2 at)
    {
        Press(at);
        Release(at);
    }

    Ref<Node> m_Root = Node::Create("Canvas");

private:
    static void Push(void (*push)(Vec2), Vec2 at)
    {
        push(kMiddle + at);
        Step();
    }
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

} // namespace lk
