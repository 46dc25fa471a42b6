#pragma once

#include "engine/tween/NodeTweens.h"
#include "scene/records/Complete.h"

namespace lk {

enum class AnimType { Move, Fade, Rotate, Color, Scale, Jump, Size, FillAmount, Interval };
enum class MoveType { TransformMove, ScrollViewVerticalMove, ScrollViewHorizontalMove };

// One step of a timeline.
struct AnimComInfo {
    static void Describe(Class<AnimComInfo>& c);

    // None when the node is missing or lacks what the step changes. Appended steps move the local position and turn
    // in local space; the others move the anchored position and turn in the world.
    std::optional<Tween> MakeTween(bool isAppended) const;

    AnimType m_AnimType = AnimType::Move;
    Ref<Node> m_Image;
    // The end value. A single number (alpha, fill, scroll position) is its z; a colour runs to 255.
    Vec3 m_Value{0};
    // When the step starts, in a timeline whose steps do not follow one another.
    Seconds m_Delay{};
    Seconds m_Time = 1s;
    MoveType m_MoveType = MoveType::TransformMove;
    float m_jumpHeight = 0;
    // A move goes to where this node is when the timeline is built.
    Ref<Node> m_MoveTarget;
    Ease m_Ease = Ease::Linear;
    RotateMode m_RotateMode = RotateMode::Shortest;
    records::PlaySound m_Sound;
    EventTrigger m_CallBack;
};

} // namespace lk
