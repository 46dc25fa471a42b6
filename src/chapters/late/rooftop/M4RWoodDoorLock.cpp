#include "chapters/late/rooftop/M4RWoodDoorLock.h"

#include "core/extensions/UiExtensions.h"
#include "engine/tween/NodeTweens.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimMat.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr Seconds kStrike = 500ms;
constexpr Seconds kGlow = 300ms;

} // namespace

void M4RWoodDoorLock::Describe(Class<M4RWoodDoorLock>& c)
{
    c.Field("m_FuMat", &M4RWoodDoorLock::m_FuMat);
    c.Field("m_LightFuMat", &M4RWoodDoorLock::m_LightFuMat);
    c.Field("m_SwordAnim", &M4RWoodDoorLock::m_SwordAnim);
    c.Field("m_FuMainImage", &M4RWoodDoorLock::m_FuMainImage);
}

void M4RWoodDoorLock::OnOpen()
{
    // A strike broken off by closing the pop has already counted its seal.
    m_IsAnim = false;
    m_CurrIndex = 0;
    for (int seal = 0; seal < std::ssize(m_Triggers); ++seal) {
        if (m_FuMat)
            m_FuMat->AnimMatFireInit(seal);
        if (seal < std::ssize(m_FuMainImage) && m_FuMainImage[seal])
            m_FuMainImage[seal]->GetNode().SetActive(true);
    }
    for (const int seal : m_MyKey) {
        if (seal < 0 || seal >= std::ssize(m_Triggers))
            continue;
        ++m_CurrIndex;
        m_Triggers[seal]->SetRaycastTarget(false);
        if (m_FuMat)
            m_FuMat->AnimMatFireComplete(seal);
        if (seal < std::ssize(m_FuMainImage) && m_FuMainImage[seal])
            m_FuMainImage[seal]->GetNode().SetActive(false);
    }
    // Last, so that a door left with every seal burnt in order is judged as it is.
    LockBase::OnOpen();
    // A last strike cut short, by closing or by a quit, burnt its seal but never judged the door.
    Judge();
}

Outcome M4RWoodDoorLock::Btn_TriggerClick(int seal)
{
    if (m_IsAnim || m_CurrIndex >= std::ssize(m_MyKey) || m_MyKey[m_CurrIndex] != kUnburnt || seal < 0
        || seal >= std::ssize(m_Triggers))
        return Outcome::Refused;
    if (!Bag::Instance || !Bag::Instance->ItemIsSelect(kSword)) {
        Glow(seal);
        ShowTop("T4_5_15");
        return Outcome::Refused;
    }
    m_Triggers[seal]->SetRaycastTarget(false);
    m_IsAnim = true;
    m_MyKey[m_CurrIndex] = seal;
    // Not a move of the base's: a strike that has begun burns on through a Reset.
    StartRoutine(Strike(seal), "strike");
    return Outcome::Moved;
}

Routine M4RWoodDoorLock::Strike(int seal)
{
    if (m_SwordAnim) {
        const Ref<Node> sword = &m_SwordAnim->GetNode();
        tween::MoveAnchored(sword, m_Triggers[seal]->GetNode().AnchoredPosition(), kStrike);
        co_await Played(m_SwordAnim);
    }
    if (seal < std::ssize(m_FuMainImage) && m_FuMainImage[seal])
        m_FuMainImage[seal]->GetNode().SetActive(false);
    m_IsAnim = false;
    ++m_CurrIndex;
    if (m_FuMat)
        co_await Await([this, seal](Action done) { m_FuMat->AnimMatFire(seal, done); });
    Judge();
}

void M4RWoodDoorLock::Judge()
{
    if (m_MyKey.empty() || m_CurrIndex < std::ssize(m_MyKey) || IsSolved())
        return;
    if (IsWon()) {
        EqualsLockOpen();
    } else {
        InitLock();
        Window_Chat::StartChatNoSave("C4_093");
    }
}

// Judged only once every seal has burnt.
bool M4RWoodDoorLock::IsWon() const
{
    return m_CurrIndex >= std::ssize(m_MyKey) && m_MyKey == m_Key;
}

void M4RWoodDoorLock::InitLock()
{
    m_CurrIndex = 0;
    SetMyKeyToInitKey();
    for (int seal = 0; seal < std::ssize(m_Triggers); ++seal) {
        if (m_FuMat)
            m_FuMat->AnimMatFireInit(seal);
        if (seal < std::ssize(m_FuMainImage) && m_FuMainImage[seal])
            m_FuMainImage[seal]->GetNode().SetActive(true);
        m_Triggers[seal]->SetRaycastTarget(true);
    }
    if (m_IsSaveMyKey)
        SaveKey("m_MyKey", m_MyKey);
}

// A strike under way burns on; the door is put back only between strikes.
void M4RWoodDoorLock::LockReset()
{
    LockBase::LockReset();
    if (!m_IsAnim)
        InitLock();
}

void M4RWoodDoorLock::Glow(int seal)
{
    if (seal >= std::ssize(m_LightFuMat) || !m_LightFuMat[seal])
        return;
    const Ref<Image> glow = m_LightFuMat[seal];
    Extension::Show(glow, kGlow).OnComplete({glow, [glow] { Extension::Hide(glow, kGlow); }});
}

} // namespace lk
