/*
 * Builds one endless back-and-forth tween on waking, which enabling and disabling the component
 * then run and pause.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/NodeTweens.h"

namespace lk {

enum class CursorDirection { Down, Up, Left, Right };

// A pointer that bobs in the direction it points.
class ComponentCursorMove : public Component {
public:
    static void Describe(Class<ComponentCursorMove>& c) { c.Field("m_Direction", &ComponentCursorMove::m_Direction); }

private:
    void Awake() override
    {
        constexpr float kReach = 15;
        // Indexed by CursorDirection, so the order must match the enum: Left is 2, which picks
        // (-1, 0) and an end 15 units left of the start.
        constexpr std::array<Vec2, 4> kWays{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
        const Vec2 end = GetNode().AnchoredPosition() + kWays.at(static_cast<std::size_t>(m_Direction)) * kReach;
        m_Bob = tween::MoveAnchored(this, end, 500ms).SetLoops(kForever, LoopType::Yoyo).Pause();
    }
    void OnEnable() override { m_Bob.Play(); }
    void OnDisable() override { m_Bob.Pause(); }

    CursorDirection m_Direction = CursorDirection::Down;
    Tween m_Bob;
};

} // namespace lk
