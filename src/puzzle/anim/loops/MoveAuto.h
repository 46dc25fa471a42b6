#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

// One waypoint of a MoveAuto.
struct MoveInfo {
    static void Describe(Class<MoveInfo>& c);

    Seconds m_Times{};
    Vec3 m_MovePoint{0};
    // Taken at once as the move starts, for instance to face the way it goes.
    Vec3 m_ScaleVect{1};
    Event<> m_BeginCallEvent;
    Event<> m_EndCallEvent;
    Ease ease = Ease::Linear;
    Seconds m_WaiteTimes{};
};

// Walks a node through its waypoints without end.
class MoveAuto : public Component {
public:
    static void Describe(Class<MoveAuto>& c);

    void InitSeq();
    void AppendSeq(const MoveInfo& waypoint);

private:
    void Start() override { InitSeq(); }
    void OnEnable() override { m_Seq.Play(); }
    void OnDisable() override { m_Seq.Pause(); }

    Ref<Node> m_trans;
    std::vector<MoveInfo> m_MoveInfo;
    Seconds m_WaiteTimes{};
    Event<> m_BeginCallEvent;
    Event<> m_EndCallEvent;
    LoopType m_LoopType = LoopType::Restart;
    Sequence m_Seq;
};

} // namespace lk
