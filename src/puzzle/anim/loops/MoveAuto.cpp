/*
 * Moves a node through a list of waypoints in an endless sequence. InitSeq builds it anew on each
 * call: a first wait, then for each waypoint its begin event and scale, the move, its end event
 * and a wait.
 */
#include "puzzle/anim/loops/MoveAuto.h"

#include "engine/tween/NodeTweens.h"

namespace lk {

void MoveInfo::Describe(Class<MoveInfo>& c)
{
    c.Field("m_Times", &MoveInfo::m_Times);
    c.Field("m_MovePoint", &MoveInfo::m_MovePoint);
    c.Field("m_ScaleVect", &MoveInfo::m_ScaleVect);
    c.Field("m_BeginCallEvent", &MoveInfo::m_BeginCallEvent);
    c.Field("m_EndCallEvent", &MoveInfo::m_EndCallEvent);
    c.Field("ease", &MoveInfo::ease);
    c.Field("m_WaiteTimes", &MoveInfo::m_WaiteTimes);
}

void MoveAuto::Describe(Class<MoveAuto>& c)
{
    c.Field("m_MoveInfo", &MoveAuto::m_MoveInfo);
    c.Field("m_trans", &MoveAuto::m_trans);
    c.Field("m_WaiteTimes", &MoveAuto::m_WaiteTimes);
    c.Field("m_BeginCallEvent", &MoveAuto::m_BeginCallEvent);
    c.Field("m_EndCallEvent", &MoveAuto::m_EndCallEvent);
    c.Field("m_LoopType", &MoveAuto::m_LoopType);
    c.Method("InitSeq", &MoveAuto::InitSeq);
}

void MoveAuto::InitSeq()
{
    if (!m_trans)
        m_trans = &GetNode();

    // The old loop never ends by itself and would go on moving the node beside the new one.
    m_Seq.Kill();
    // The first wait is part of the loop and counts in each round: a wait of 1s and one waypoint
    // with a 2s move and a 0.5s wait make 3.5s.
    m_Seq = Sequence(this).AppendInterval(m_WaiteTimes);
    for (const MoveInfo& waypoint : m_MoveInfo)
        AppendSeq(waypoint);
    m_Seq.AppendCallback({this, [this] { m_EndCallEvent(); }}).SetLoops(kForever, m_LoopType);
    // Runs once per InitSeq, without waiting for m_WaiteTimes, while the end event belongs to the
    // loop.
    m_BeginCallEvent();
}

void MoveAuto::AppendSeq(const MoveInfo& waypoint)
{
    const auto setOut = [this, waypoint] {
        waypoint.m_BeginCallEvent();
        // The scale changes at once as the move sets out; it is not tweened.
        m_trans->SetLocalScale(waypoint.m_ScaleVect);
    };
    m_Seq.AppendCallback({this, setOut})
        .Append(tween::MoveAnchored(m_trans, waypoint.m_MovePoint, waypoint.m_Times).SetEase(waypoint.ease))
        .AppendCallback({this, waypoint.m_EndCallEvent})
        .AppendInterval(waypoint.m_WaiteTimes);
}

} // namespace lk
