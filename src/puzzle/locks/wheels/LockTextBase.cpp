/*
 * Turns text wheels by tap and opens once the leading wheels match the answer. m_MyKey holds the
 * values and is changed first; the wheel and its copy in the room are then drawn from the new
 * value.
 */
#include "puzzle/locks/wheels/LockTextBase.h"

#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockParts.h"
#include "puzzle/locks/wheels/LockTextItem.h"

namespace lk {

void LockTextBase::Describe(Class<LockTextBase>& c)
{
    c.Field("m_ContentTrans", &LockTextBase::m_ContentTrans);
    c.Field("m_MainContentTrans", &LockTextBase::m_MainContentTrans);
    c.Field("m_IsSlider", &LockTextBase::m_IsSlider);
    c.Field("m_ItemSpace", &LockTextBase::m_ItemSpace);
}

void LockTextBase::InitOnce()
{
    for (const Ref<LockTextItem>& wheel : m_ContentTrans)
        wheel->Init(m_IsSlider, m_ItemSpace);
    LockBase::InitOnce();
}

void LockTextBase::OpenInit()
{
    Show(m_Key);
    LockBase::OpenInit();
}

void LockTextBase::CloseInit()
{
    Show(m_MyKey);
    LockBase::CloseInit();
}

void LockTextBase::Btn_TriggerClick(int wheel)
{
    LockBase::Btn_TriggerClick(wheel);
    // Cycle changes m_MyKey itself, so the test for the win below sees the new value.
    const int value = Cycle(m_MyKey.at(wheel), m_MaxKey);
    // The slide is no Move: since nothing redraws these wheels, it must always run to its end.
    if (m_IsSlider)
        m_ContentTrans.at(wheel)->MoveText(value, m_ItemSpace);
    else
        m_ContentTrans.at(wheel)->SetIndex(value);
    ShowCopy(wheel, value);
    // Wheels past the end of the answer do not count: 2, 0, 5 opens an answer of 2, 0.
    if (StartsWith(m_MyKey, m_Key))
        LockOpen();
}

void LockTextBase::Show(std::span<const int> key)
{
    for (int wheel = 0; wheel < std::ssize(key); ++wheel) {
        m_ContentTrans.at(wheel)->SetIndex(key[wheel]);
        ShowCopy(wheel, key[wheel]);
    }
}

void LockTextBase::ShowCopy(int wheel, int value)
{
    // Copies are optional. The text comes from the wheel, so the two cannot differ.
    if (const Ref<Text> copy = PartAt(m_MainContentTrans, wheel))
        copy->SetText(m_ContentTrans[wheel]->TextOf(value));
}

} // namespace lk
