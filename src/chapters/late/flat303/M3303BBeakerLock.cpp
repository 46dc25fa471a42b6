/*
 * Records the order in which bottles are poured and compares it with the key when the last slot is
 * filled. Btn_TriggerClick writes the bottle into m_MyKey and works out the pot's next colour,
 * then Pour plays the movement and, after a wrong order, starts the entry over. m_BeakerIndex is
 * the next slot to fill, and m_IsAnim refuses taps while a bottle is moving. A skip or a reset
 * puts the bottles back at the positions that InitOnce stored.
 */
#include "chapters/late/flat303/M3303BBeakerLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kToThePot = 500ms;
constexpr Seconds kMixing = 500ms;
constexpr Seconds kSettling = 500ms;
constexpr Seconds kBack = 300ms;
// In world units, as the engine's jumps are.
constexpr float kHop = 10.0f / 568;

} // namespace

void M3303BBeakerLock::Describe(Class<M3303BBeakerLock>& c)
{
    c.Field("m_BeakerImage", &M3303BBeakerLock::m_BeakerImage);
    c.Field("m_ShadowImage", &M3303BBeakerLock::m_ShadowImage);
    c.Field("m_BeakerColor", &M3303BBeakerLock::m_BeakerColor);
    c.Field("m_NumberImage", &M3303BBeakerLock::m_NumberImage);
    c.Field("m_MoveTrans", &M3303BBeakerLock::m_MoveTrans);
    c.Field("m_InfundeBeaker", &M3303BBeakerLock::m_InfundeBeaker);
    c.Field("m_InfundeLiquid", &M3303BBeakerLock::m_InfundeLiquid);
    c.Field("m_CompoundLiquid", &M3303BBeakerLock::m_CompoundLiquid);
}

void M3303BBeakerLock::InitOnce()
{
    m_InitBeakerPosit.clear();
    for (const Ref<Image>& beaker : m_BeakerImage)
        m_InitBeakerPosit.push_back(beaker->GetNode().AnchoredPosition());
    LockBase::InitOnce();
    // The dots on the lid are the answer's colours, first pour first.
    for (int mark = 0; mark < std::ssize(m_NumberImage); ++mark) {
        const bool inAnswer = mark < std::ssize(m_Key);
        m_NumberImage[mark]->GetNode().SetActive(inAnswer);
        if (inAnswer)
            m_NumberImage[mark]->SetColor(ColourOf(m_Key[mark]));
    }
    if (!IsComplete())
        Clear();
}

void M3303BBeakerLock::OpenInit()
{
    LockBase::OpenInit();
    m_CompoundLiquid->SetColor(FinalColour());
}

Color M3303BBeakerLock::ColourOf(int beaker) const
{
    // The last colour is the finished tea's, and no bottle's.
    return beaker >= 0 && beaker + 1 < std::ssize(m_BeakerColor) ? m_BeakerColor[beaker] : kWhite;
}

Color M3303BBeakerLock::FinalColour() const
{
    return m_BeakerColor.empty() ? kWhite : m_BeakerColor.back();
}

Outcome M3303BBeakerLock::Btn_TriggerClick(int beaker)
{
    if (m_IsAnim || beaker < 0 || beaker >= std::ssize(m_BeakerImage) || beaker >= std::ssize(m_InitBeakerPosit)
        || m_BeakerIndex >= std::ssize(m_MyKey))
        return Outcome::Refused;
    m_IsAnim = true;
    m_MyKey[m_BeakerIndex++] = beaker;
    const bool isLast = m_BeakerIndex == std::ssize(m_MyKey);
    // With the key {2, 0, 1}, the first two pours tint the pot in their own colours, even in a
    // wrong order. The third gives the finished colour if all three match, and white otherwise.
    const Color into = !isLast ? ColourOf(beaker) : m_MyKey == m_Key ? FinalColour() : kWhite;
    Move(Pour(beaker, into));
    return Outcome::Moved;
}

Routine M3303BBeakerLock::Pour(int beaker, Color into)
{
    const Ref<Image> bottle = m_BeakerImage[beaker];
    m_InfundeLiquid->SetColor(ColourOf(beaker));
    if (beaker < std::ssize(m_ShadowImage))
        m_ShadowImage[beaker]->GetNode().SetActive(false);
    bottle->GetNode().SetAsLastSibling();

    co_await tween::Jump(bottle, m_MoveTrans->WorldPosition(), kHop, 1, kToThePot);
    bottle->GetNode().SetActive(false);
    m_InfundeBeaker->GetNode().SetActive(true);
    co_await tween::Tint(m_CompoundLiquid, into, kMixing);
    co_await kSettling;
    bottle->GetNode().SetActive(true);
    m_InfundeBeaker->GetNode().SetActive(false);
    const Vec2 rest = m_InitBeakerPosit[beaker];
    // The jump needs a world position, while the stored rest is an anchored one, so it is
    // converted through the parent. Setting the anchored position after landing puts the bottle
    // exactly at its rest.
    const Vec3 home = bottle->GetNode().Parent()->LocalToWorld(rest);
    co_await tween::Jump(bottle, home, kHop, 1, kBack);
    bottle->GetNode().SetAnchoredPosition(rest);
    if (beaker < std::ssize(m_ShadowImage))
        m_ShadowImage[beaker]->GetNode().SetActive(true);
    m_IsAnim = false;

    if (m_BeakerIndex == std::ssize(m_MyKey) && m_MyKey != m_Key) {
        // The wrong order shows only in the pot, and the tea stays white until the next pour.
        StartChat("C3_050");
        // Both are reset together: the index points at the first slot, and the entry returns to
        // m_InitKey, which Clear filled with kNotPoured.
        m_BeakerIndex = 0;
        SetMyKeyToInitKey();
    }
}

void M3303BBeakerLock::PutBottlesBack()
{
    for (int beaker = 0; beaker < std::ssize(m_BeakerImage) && beaker < std::ssize(m_InitBeakerPosit); ++beaker) {
        const Ref<Image>& bottle = m_BeakerImage[beaker];
        // A jump's target is the bottle's node.
        tween::Complete(&bottle->GetNode());
        bottle->GetNode().SetActive(true);
        bottle->GetNode().SetAnchoredPosition(m_InitBeakerPosit[beaker]);
        if (beaker < std::ssize(m_ShadowImage))
            m_ShadowImage[beaker]->GetNode().SetActive(true);
    }
    m_InfundeBeaker->GetNode().SetActive(false);
    m_IsAnim = false;
}

void M3303BBeakerLock::Clear()
{
    m_BeakerIndex = 0;
    // The size must stay, because it is the number of pours that make an attempt. Every slot
    // becomes -1, which is no bottle's index.
    m_MyKey.assign(m_MyKey.size(), kNotPoured);
    m_InitKey = m_MyKey;
    m_CompoundLiquid->SetColor(kWhite);
}

void M3303BBeakerLock::LockOpen()
{
    // A skip has to leave what the right order would: bottles at rest, the finished tea and a full
    // entry.
    if (m_IsSkip && !IsSolved()) {
        PutBottlesBack();
        // The running tint is completed first, or it would go on changing the colour set next.
        tween::Complete(m_CompoundLiquid);
        m_CompoundLiquid->SetColor(FinalColour());
        SetMyKeyEqualKey();
        // A full index makes Btn_TriggerClick refuse further pours.
        m_BeakerIndex = static_cast<int>(m_MyKey.size());
    }
    LockBase::LockOpen();
}

void M3303BBeakerLock::LockReset()
{
    PutBottlesBack();
    LockBase::LockReset();
    // Clear comes last, so whatever the base's reset leaves in the entry, the pot ends white and
    // every slot unpoured.
    Clear();
}

} // namespace lk
