/*
 * Each tap steps one entry of m_MyKey, which is an index into m_ColorVaule, and paints that part
 * and its room copies to match. The values are the state and the colours only follow them, so a
 * change to m_MyKey needs a Paint after it.
 */
#include "puzzle/locks/toggles/LockColorBase.h"

#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"

namespace lk {
namespace {

constexpr int kSolvedColor = 1;

} // namespace

void LockColorBase::Describe(Class<LockColorBase>& c)
{
    c.Field("m_ColorImage", &LockColorBase::m_ColorImage);
    c.Field("m_MainColorImage", &LockColorBase::m_MainColorImage);
    c.Field("m_Main2ColorImage", &LockColorBase::m_Main2ColorImage);
    c.Field("m_ColorVaule", &LockColorBase::m_ColorVaule);
}

void LockColorBase::OpenInit()
{
    // Only the colours change here: m_MyKey is not set to the answer.
    for (int part = 0; part < std::ssize(m_ColorImage); ++part)
        Paint(part, kSolvedColor);
    LockBase::OpenInit();
}

void LockColorBase::CloseInit()
{
    PaintAll();
    LockBase::CloseInit();
}

Outcome LockColorBase::Btn_TriggerClick(int part)
{
    Paint(part, Cycle(m_MyKey.at(part), m_ColorVaule.size()));
    return Outcome::Moved;
}

bool LockColorBase::IsWon() const
{
    // Only as many entries as m_MyKey has are compared: {1, 0} wins against an m_Key of {1, 0, 2}.
    return StartsWith(m_Key, m_MyKey);
}

void LockColorBase::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    PaintAll();
}

void LockColorBase::PaintAll()
{
    for (int part = 0; part < std::ssize(m_Triggers); ++part)
        Paint(part, m_MyKey.at(part));
}

void LockColorBase::Paint(int part, int value)
{
    for (const Ref<Image>& image : WithCopies(part, m_ColorImage, m_MainColorImage, m_Main2ColorImage))
        image->SetColor(m_ColorVaule.at(value));
}

} // namespace lk
