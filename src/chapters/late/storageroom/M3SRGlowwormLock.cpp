#include "chapters/late/storageroom/M3SRGlowwormLock.h"

#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

constexpr Seconds kBlindFade = 500ms;
constexpr Seconds kBarTime = 500ms;
// Heights are in canvas units; a world unit is 568 of them.
constexpr float kCanvasUnit = 1.0f / 568;

} // namespace

void M3SRGlowwormLock::Describe(Class<M3SRGlowwormLock>& c)
{
    c.Field("m_InPositon", &M3SRGlowwormLock::m_InPositon);
    c.Field("m_GlowwormImage", &M3SRGlowwormLock::m_GlowwormImage);
    c.Field("m_GlowwormLightImage", &M3SRGlowwormLock::m_GlowwormLightImage);
    c.Field("m_JarNode", &M3SRGlowwormLock::m_JarNode);
    c.Field("m_BlindImage", &M3SRGlowwormLock::m_BlindImage);
    c.Field("m_ShowBlindImage", &M3SRGlowwormLock::m_ShowBlindImage);
    c.Field("m_MaxBlindCount", &M3SRGlowwormLock::m_MaxBlindCount);
    c.Field("m_ProgressImage", &M3SRGlowwormLock::m_ProgressImage);
    c.Field("m_MaxBlowCount", &M3SRGlowwormLock::m_MaxBlowCount);
    c.Method("Btn_Blow", &M3SRGlowwormLock::Btn_Blow);
}

std::vector<int> M3SRGlowwormLock::OpenSpots() const
{
    std::vector<int> open;
    for (int spot = 0; spot < std::ssize(m_MyKey) && spot < std::ssize(m_InPositon); ++spot) {
        if (m_MyKey[spot] == kOpen)
            open.push_back(spot);
    }
    return open;
}

std::optional<int> M3SRGlowwormLock::RandomOpenSpot(std::optional<int> besides) const
{
    std::vector<int> open = OpenSpots();
    if (besides)
        std::erase(open, *besides);
    if (open.empty())
        return std::nullopt;
    return open[Random::Range(0, static_cast<int>(open.size()))];
}

Vec3 M3SRGlowwormLock::SpotPosition(int spot) const
{
    return m_InPositon.at(spot)->WorldPosition();
}

void M3SRGlowwormLock::OnOpen()
{
    LockBase::OnOpen();
    if (IsSolved() || m_IsAction || !m_GlowwormImage)
        return;
    // It settles on the first open crack, glowing as it comes down.
    const std::vector<int> open = OpenSpots();
    const Vec3 spot = m_InPositon.empty() ? Vec3{} : SpotPosition(open.empty() ? 0 : open.front());
    Node& firefly = m_GlowwormImage->GetNode();
    tween::Complete(&firefly);
    firefly.SetWorldPosition(spot + Vec3(0, 400 * kCanvasUnit, 0));
    Move(tween::MoveWorld(&firefly, spot, 1500ms));
    if (m_GlowwormLightImage) {
        m_GlowwormLightImage->SetActive(true);
        MoveAfter(1300ms, {this, [this] { m_GlowwormLightImage->SetActive(false); }});
    }
}

void M3SRGlowwormLock::CloseInit()
{
    LockBase::CloseInit();
    if (!m_InitKey)
        m_InitKey = m_MyKey;
    for (const Ref<Image>& blind : m_BlindImage)
        blind->SetAlpha(0);
    ShowDeadSpots();
}

// A spot that the firefly never uses is plastered over, so that the player can tell.
void M3SRGlowwormLock::ShowDeadSpots() const
{
    for (int spot = 0; spot < std::ssize(m_InPositon); ++spot) {
        const bool dead =
            m_InitKey && spot < std::ssize(*m_InitKey) && (*m_InitKey)[spot] != kOpen && (*m_InitKey)[spot] != kCovered;
        if (const Ref<Node> plaster = m_InPositon[spot]->Find("Plaster"))
            plaster->SetActive(dead);
    }
}

Outcome M3SRGlowwormLock::Btn_TriggerClick(int spot)
{
    if (m_IsAction || spot < 0 || spot >= std::ssize(m_MyKey) || spot >= std::ssize(m_BlindImage))
        return Outcome::Refused;
    int& value = m_MyKey[spot];
    if (value != kOpen && value != kCovered)
        return Outcome::Refused;
    if (value == kCovered) {
        value = m_InitKey && spot < std::ssize(*m_InitKey) ? (*m_InitKey)[spot] : kOpen;
        Move(tween::Fade(m_BlindImage[spot], 0, kBlindFade));
        --m_BlindCount;
    } else if (m_BlindCount < m_MaxBlindCount) {
        value = kCovered;
        Move(tween::Fade(m_BlindImage[spot], 1, kBlindFade));
        ++m_BlindCount;
    }
    ShowStock();
    // Nothing is judged until the firefly is blown.
    return Outcome::Refused;
}

void M3SRGlowwormLock::ShowStock()
{
    const int left = m_MaxBlindCount - m_BlindCount;
    for (int i = 0; i < std::ssize(m_ShowBlindImage); ++i)
        m_ShowBlindImage[i]->SetActive(i < left);
}

void M3SRGlowwormLock::Btn_Blow()
{
    if (m_IsAction || !AcceptsTap())
        return;
    if (m_BlindCount == 0)
        return ShowTop("T3_7_5");
    m_IsAction = true;
    ++m_BlowCount;
    Move(Blow());
}

Routine M3SRGlowwormLock::Blow()
{
    if (m_ProgressImage) {
        const float left = 1 - static_cast<float>(m_BlowCount) / static_cast<float>(std::max(m_MaxBlowCount, 1));
        co_await tween::Fill(m_ProgressImage, left, kBarTime);
    }
    const int from = RandomOpenSpot().value_or(0);
    Node& firefly = m_GlowwormImage->GetNode();
    if (!m_InPositon.empty())
        firefly.SetWorldPosition(SpotPosition(from));
    co_await 200ms;
    if (m_GlowwormLightImage)
        m_GlowwormLightImage->SetActive(true);

    const std::optional<int> to = RandomOpenSpot(from);
    if (!to) {
        // Nowhere left to land: it makes for the jar and is gone into it.
        if (m_JarNode) {
            co_await tween::Jump(&firefly, m_JarNode->WorldPosition(), 120 * kCanvasUnit, 1, 1s);
            co_await tween::Scale(&firefly, 0.0f, 250ms);
        } else {
            co_await tween::MoveWorld(&firefly, firefly.WorldPosition() + Vec3(0, 200 * kCanvasUnit, 0), 1s);
        }
        m_IsAction = false;
        m_IsFlownOff = true;
        Settle(Outcome::Entered);
        co_return;
    }
    co_await 800ms;
    if (m_GlowwormLightImage)
        m_GlowwormLightImage->SetActive(false);
    SoundManager::PlayEffect("Glowworm");
    co_await tween::Jump(&firefly, SpotPosition(*to), 250 * kCanvasUnit, 1, 1500ms);
    // The last blow is not over until the board has started again, so that nothing is covered in between.
    if (m_BlowCount >= m_MaxBlowCount) {
        co_await ChatNoSave("C3_032");
        StartOver();
    }
    m_IsAction = false;
}

void M3SRGlowwormLock::StartOver()
{
    if (m_InitKey)
        m_MyKey = *m_InitKey;
    m_BlowCount = 0;
    m_BlindCount = 0;
    for (const Ref<Image>& blind : m_BlindImage)
        blind->SetAlpha(0);
    if (m_ProgressImage)
        m_ProgressImage->SetFillAmount(1);
    ShowStock();
}

void M3SRGlowwormLock::LockOpen()
{
    if (m_IsSkip && !IsSolved()) {
        for (const Ref<Image>& stock : m_ShowBlindImage)
            stock->SetActive(false);
        for (int spot = 0; spot < 5 && spot < std::ssize(m_BlindImage); ++spot)
            m_BlindImage[spot]->SetAlpha(1);
    }
    LockBase::LockOpen();
}

void M3SRGlowwormLock::LockReset()
{
    // The base has ended a blow in the air; the firefly settles back where the board starts.
    m_IsAction = false;
    LockBase::LockReset();
    if (m_GlowwormImage)
        m_GlowwormImage->GetNode().SetLocalScale(Vec3(1, 1, 1));
    // New cracks are drawn from the answer, unlike it, and kept; the patches are taken off first, or the draw would
    // shuffle them in as cracks of their own.
    if (m_InitKey)
        m_MyKey = *m_InitKey;
    RandomMyKey();
    if (m_RandomKey) {
        m_MyKey = *m_RandomKey;
        SaveKey("m_MyKey", m_MyKey);
    }
    m_InitKey = m_MyKey;
    StartOver();
    ShowDeadSpots();
}

} // namespace lk
