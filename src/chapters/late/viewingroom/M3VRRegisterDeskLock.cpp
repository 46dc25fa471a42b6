/*
 * Slides a fresh copy of a sheet onto a pile at each call of MoveProgram, and plays a chat after
 * every third one.
 */
#include "chapters/late/viewingroom/M3VRRegisterDeskLock.h"

#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr Seconds kSliding = 1s;

} // namespace

void M3VRRegisterDeskLock::Describe(Class<M3VRRegisterDeskLock>& c)
{
    c.Field("m_programImage", &M3VRRegisterDeskLock::m_programImage);
    c.Field("m_ProgramParent", &M3VRRegisterDeskLock::m_ProgramParent);
    c.Field("m_MoveprogramTrans", &M3VRRegisterDeskLock::m_MoveprogramTrans);
    c.Method("MoveProgram", &M3VRRegisterDeskLock::MoveProgram);
}

void M3VRRegisterDeskLock::MoveProgram()
{
    if (!CanTouch() || !m_programImage || !m_ProgramParent || !m_MoveprogramTrans)
        return;
    // Touch stays off until the sheet lands, so sheets go one at a time and m_programCount holds
    // still during the slide.
    SetCanTouch(false);
    const Ref<Node> sheet = m_programImage->Clone(m_ProgramParent);
    sheet->SetActive(true);
    sheet->SetLocalScale(Vec3(1));
    // Each sheet lands a little askew on the one before.
    const float askew = static_cast<float>((m_programCount % 5) - 2) * 3;
    // Counts 0 to 4 give -6, -3, 0, 3 and 6, then repeat; y takes the opposite sign, which spreads
    // the pile along a diagonal.
    tween::MoveAnchored(sheet, m_MoveprogramTrans->AnchoredPosition() + Vec2(askew, -askew), kSliding)
        .OnComplete({this, [this] {
                         SetCanTouch(true);
                         ++m_programCount;
                         if (m_programCount % kSheetsPerRemark == 0)
                             StartRoutine([]() -> Routine { co_await ChatNoSave("C3_053"); }());
                     }});
}

} // namespace lk
