/*
 * Settles once at which of the twelve sectors the wheel's pointer stops, turns the pointer there,
 * and puts the sector's sign into a line of text. Init has to run first, because it records both
 * start angles and fixes m_SugarIndex, on which StopAngle, DoRotate and BtnPointer depend. The
 * page buttons work through a TwoHalves that Halves builds anew for each call.
 */
#include "chapters/early/sweetshop/M2SISugarTableLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/GameRoot.h"
#include "shell/LanguageMgr.h"

namespace lk {
namespace {

constexpr int kSectors = 12;
constexpr float kSectorDegrees = 360.f / kSectors;
constexpr Seconds kBeforeSpin = 1s;
constexpr Seconds kSpinTime = 4s;
// The sector texts follow one another from this number on.
constexpr int kFirstSignText = 14;

} // namespace

void M2SISugarTableLock::Describe(Class<M2SISugarTableLock>& c)
{
    c.Field("m_MoveObject", &M2SISugarTableLock::m_MoveObject);
    c.Field("m_BackdropTrans", &M2SISugarTableLock::m_BackdropTrans);
    c.Field("m_UseSugar", &M2SISugarTableLock::m_UseSugar);
    c.Field("m_moveTrans", &M2SISugarTableLock::m_moveTrans);
    c.Field("m_MainMoveTrans", &M2SISugarTableLock::m_MainMoveTrans);
    c.Method("Btn_OpenLeft", &M2SISugarTableLock::Btn_OpenLeft);
    c.Method("Btn_OpenRight", &M2SISugarTableLock::Btn_OpenRight);
    c.Method("Btn_MovePage", &M2SISugarTableLock::Btn_MovePage);
    c.Method("DoRotate", &M2SISugarTableLock::DoRotate);
    c.Method("BtnPointer", &M2SISugarTableLock::BtnPointer);
}

void M2SISugarTableLock::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    // Set up once: a second call would take the turned pointer for its start.
    if (m_IsInit)
        return;
    m_IsInit = true;
    if (m_moveTrans)
        m_StartAngle = m_moveTrans->Angle();
    if (m_MainMoveTrans)
        m_MainStartAngle = m_MainMoveTrans->Angle();
    // The saved sector hangs on this exact key; with a changed name or suffix, the old draw is no
    // longer found and a new one is made.
    const std::string key = m_OperationName + "m_SugarIndex";
    m_SugarIndex = GameDataMgr::GetInt(key, -1);
    // Catches the default of -1 as well as a saved number outside 0 to 11, so the index is in
    // range from here on.
    if (m_SugarIndex < 0 || m_SugarIndex >= kSectors) {
        m_SugarIndex = Random::Range(0, kSectors);
        GameDataMgr::SaveInt(key, m_SugarIndex);
    }
    // When the operation is already complete, the pointers go straight to their stop, without the
    // spin.
    if (m_UseSugar && m_UseSugar->IsComplete()) {
        if (m_moveTrans)
            m_moveTrans->SetAngle(StopAngle());
        if (m_MainMoveTrans)
            m_MainMoveTrans->SetAngle(StopAngle() - m_StartAngle + m_MainStartAngle);
    }
}

// Sectors are 30 degrees wide and the extra half aims at the middle of one: index 3 gives the
// start angle minus 105.
float M2SISugarTableLock::StopAngle() const
{
    return m_StartAngle - (kSectorDegrees * static_cast<float>(m_SugarIndex) + kSectorDegrees / 2);
}

// Pages

TwoHalves M2SISugarTableLock::Halves()
{
    return {m_MoveObject, m_BackdropTrans, m_IsRight, m_IsPaging, kPageX};
}

void M2SISugarTableLock::Btn_OpenLeft()
{
    // The side is set before Halves() is called, since Show works from the value passed there.
    m_IsRight = false;
    Halves().Show();
    Btn_Open();
}

void M2SISugarTableLock::Btn_OpenRight()
{
    m_IsRight = true;
    Halves().Show();
    Btn_Open();
}

void M2SISugarTableLock::Btn_MovePage(int page)
{
    Halves().Turn(page == 0, *this, {});
}

// The wheel

void M2SISugarTableLock::DoRotate()
{
    if (!m_moveTrans)
        return;
    const Ref<Node> pointer = m_moveTrans;
    // The turn is relative and ends with three full rounds on top: from a start angle of 0 with
    // index 3 it is -105 - 1080 = -1185. It is measured before the delay, so nothing else may turn
    // the pointer in between.
    const float turn = StopAngle() - pointer->Angle() - 360.f * 3;
    DelayAction(kBeforeSpin, {this, [pointer, turn] {
                                  if (pointer)
                                      tween::RotateLocal(pointer, {0, 0, turn}, kSpinTime, RotateMode::LocalAxisAdd);
                              }});
    // The street's wheel stands behind the close-up, and shows where it stopped when the close-up is put away.
    if (m_MainMoveTrans)
        m_MainMoveTrans->SetAngle(StopAngle() - m_StartAngle + m_MainStartAngle);
}

void M2SISugarTableLock::BtnPointer()
{
    std::string text = LanguageMgr::GetText("T2_3_25");
    // Index 0 reads text 14 and index 11 reads text 25.
    const std::string sign = LanguageMgr::GetText(fmt::format("T2_4_{}", m_SugarIndex + kFirstSignText));
    if (const auto at = text.find("[num]"); at != std::string::npos)
        text.replace(at, 5, sign);
    ShowTop(text);
}

void M2SISugarTableLock::OnClose()
{
    BagPopBase::OnClose();
    if (GameDataMgr::IsDo("GetM2_Item2"))
        StartChat("C2_003");
}

} // namespace lk
