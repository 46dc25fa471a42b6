/*
 * Spins the lock face frame by frame and turns a tap into a strike, scored once the needle is
 * back. m_Key lists the sectors that hold this level's pins, and m_TouchKey marks, index by index,
 * which of them are in, so the two must keep the same length. Btn_TriggerClick stops the face and
 * starts Strike, which ends in Score; Score sets the face turning again and, on a full count,
 * moves m_KeyIndex on. An index equal to Levels() means that the last level is done.
 */
#include "chapters/late/washroom/M3_BLockholeLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>
#include <numeric>

namespace lk {
namespace {

constexpr float kStruckY = 440;
constexpr float kSpringOut = 61;
constexpr Seconds kThrust = 300ms;
constexpr Seconds kReturn = 200ms;

Ref<Node> NodeOf(const Ref<Image>& image)
{
    return &image->GetNode();
}

float Turned(float angle)
{
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
    const float turned = std::fmod(angle, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

} // namespace

void M3_BLockholeLock::Describe(Class<M3_BLockholeLock>& c)
{
    c.Field("m_RotationTrans", &M3_BLockholeLock::m_RotationTrans);
    c.Field("m_NeedleTrans", &M3_BLockholeLock::m_NeedleTrans);
    c.Field("m_Speed", &M3_BLockholeLock::m_Speed);
    c.Field("m_KeyCount", &M3_BLockholeLock::m_KeyCount);
    c.Field("m_LockImage", &M3_BLockholeLock::m_LockImage);
    c.Field("m_SpringImage", &M3_BLockholeLock::m_SpringImage);
    c.Field("m_LockMoveTrans", &M3_BLockholeLock::m_LockMoveTrans);
}

void M3_BLockholeLock::InitOnce()
{
    // Rest positions and heights are noted here because ShowPins later puts pins and springs back
    // to them.
    for (const Ref<Image>& pin : m_LockImage)
        m_LockInitPoist.push_back(pin->GetNode().AnchoredPosition());
    for (const Ref<Image>& spring : m_SpringImage)
        m_m_SpringHeight.push_back(spring->GetNode().SizeDelta().y);
    m_NeedleInitY = m_NeedleTrans->AnchoredPosition().y;
    // A pin and a spring to each sector; a level may have no more pins than that.
    m_MaxKey = std::min({m_MaxKey, static_cast<int>(m_LockImage.size()), static_cast<int>(m_SpringImage.size()),
                         static_cast<int>(m_LockMoveTrans.size())});
    LockBase::InitOnce();
}

void M3_BLockholeLock::RandomInit()
{
    const int level = GameDataMgr::GetInt(m_OperationName + "m_KeyIndex", 0);
    // One past the last level is let through as well: it stands for a finished lock, for which
    // DrawPins leaves no pins.
    m_KeyIndex = level >= 0 && level <= Levels() ? level : 0;
    // The pins are looked up under one name and stored under another, so each load draws the level's pins afresh.
    const std::optional<Key> pins = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
    const bool fits =
        pins && std::ranges::all_of(*pins, [this](int sector) { return sector >= 0 && sector < m_MaxKey; });
    if (fits) {
        m_Key = *pins;
        m_TouchKey.assign(m_Key.size(), false);
    } else {
        DrawPins();
    }
    LockBase::RandomInit();
}

void M3_BLockholeLock::DrawPins()
{
    m_Key.clear();
    m_TouchKey.clear();
    if (m_KeyIndex >= Levels())
        return;
    // Shuffling the sectors and keeping the front gives distinct ones: with m_MaxKey 8 and a count
    // of 3, the numbers 0 to 7 are mixed and the first three hold pins.
    Key sectors(m_MaxKey);
    std::iota(sectors.begin(), sectors.end(), 0);
    for (int i = std::ssize(sectors) - 1; i > 0; --i)
        std::swap(sectors[i], sectors[Random::Range(0, i + 1)]);
    // A count beyond m_MaxKey would make resize append zeros, and so repeat sector 0.
    sectors.resize(std::clamp(m_KeyCount[m_KeyIndex], 0, m_MaxKey));
    m_Key = sectors;
    m_TouchKey.assign(m_Key.size(), false);
    SaveKey("m_Key", m_Key);
}

void M3_BLockholeLock::CloseInit()
{
    LockBase::CloseInit();
    ShowPins();
}

int M3_BLockholeLock::SectorUnderNeedle() const
{
    // At 100 degrees this is 100 / 45, cut to sector 2; at -30, which Turned makes 330, it is 7. A
    // tiny negative angle can round up to 360 itself, and the remainder brings that 8 back to 0.
    return static_cast<int>(Turned(m_RotationTrans->LocalAngles().z) / kSector) % 8;
}

bool M3_BLockholeLock::HoldsLoosePin(int sector) const
{
    const auto pin = std::ranges::find(m_Key, sector);
    return pin != m_Key.end() && !m_TouchKey.at(pin - m_Key.begin());
}

void M3_BLockholeLock::Update()
{
    if (!m_IsRotation || IsSolved() || m_KeyIndex >= Levels())
        return;
    const float step = static_cast<float>(m_Speed[m_KeyIndex]) * Clock::Delta().count();
    x += m_IsClockwise ? -step : step;
    m_RotationTrans->SetAngle(x);
}

Outcome M3_BLockholeLock::Btn_TriggerClick(int /*trigger*/)
{
    if (!m_IsRotation || IsMoving())
        return Outcome::Refused;
    m_IsRotation = false;
    m_IsClockwise = !m_IsClockwise;
    // Read before the face snaps to the sector's far edge: at 100 degrees the sector is 2 and the
    // face goes to 135, where SectorUnderNeedle would answer 3.
    const int sector = SectorUnderNeedle();
    m_RotationTrans->SetAngle((sector + 1) * kSector);
    Move(Strike(sector));
    return Outcome::Moved;
}

Routine M3_BLockholeLock::Strike(int sector)
{
    // Pin and spring are not awaited, so they travel with the needle over the same 300 ms. The
    // score follows after its 200 ms return.
    if (HoldsLoosePin(sector)) {
        Move(tween::MoveAnchored(NodeOf(m_LockImage.at(sector)), m_LockMoveTrans.at(sector)->AnchoredPosition(),
                                 kThrust));
        const Ref<Node> spring = NodeOf(m_SpringImage.at(sector));
        Move(tween::Resize(spring, {spring->SizeDelta().x, kSpringOut}, kThrust));
    }
    co_await tween::MoveAnchoredY(m_NeedleTrans, kStruckY, kThrust);
    co_await tween::MoveAnchoredY(m_NeedleTrans, m_NeedleInitY, kReturn);
    Score(sector);
}

void M3_BLockholeLock::Score(int sector)
{
    m_IsRotation = true;
    const auto pin = std::ranges::find(m_Key, sector);
    // An empty sector and a pin already in are both misses. The level stays and the same pins come
    // out again, as m_Key is not redrawn.
    if (pin == m_Key.end() || m_TouchKey.at(pin - m_Key.begin())) {
        m_IsClockwise = false;
        m_RightCount = 0;
        m_TouchKey.assign(m_Key.size(), false);
        return ShowPins();
    }
    m_TouchKey.at(pin - m_Key.begin()) = true;
    // The count matches the set marks in m_TouchKey: with three pins, the third hit makes it 3 and
    // the level is passed.
    if (++m_RightCount < std::ssize(m_Key))
        return;
    m_RightCount = 0;
    ++m_KeyIndex;
    if (m_KeyIndex >= Levels()) {
        // The face stops once the last level is done; the base opens the lock as the strike comes to rest.
        m_IsRotation = false;
        return;
    }
    DrawPins();
    SaveValue("m_KeyIndex", m_KeyIndex);
    ShowPins();
}

void M3_BLockholeLock::ShowPins()
{
    for (int sector = 0; sector < std::ssize(m_LockImage); ++sector) {
        const bool shown = HoldsLoosePin(sector);
        const Ref<Node> pin = NodeOf(m_LockImage[sector]);
        // A tween left running would pull the pin away from the position set below.
        tween::Kill(pin);
        pin->SetActive(shown);
        pin->SetAnchoredPosition(m_LockInitPoist.at(sector));
        if (sector < std::ssize(m_SpringImage)) {
            const Ref<Node> spring = NodeOf(m_SpringImage[sector]);
            tween::Kill(spring);
            spring->SetActive(shown);
            spring->SetSizeDelta({spring->SizeDelta().x, m_m_SpringHeight.at(sector)});
        }
    }
}

bool M3_BLockholeLock::IsWon() const
{
    // Without the first test, a lock with no speeds or counts would be won at once, as 0 >= 0.
    return Levels() > 0 && m_KeyIndex >= Levels();
}

void M3_BLockholeLock::LockOpen()
{
    if (m_IsSkip && !IsSolved()) {
        m_IsRotation = false;
        m_RotationTrans->SetAngle((SectorUnderNeedle() + 1) * kSector);
        for (int sector = 0; sector < std::ssize(m_LockMoveTrans); ++sector) {
            tween::MoveAnchored(NodeOf(m_LockImage.at(sector)), m_LockMoveTrans[sector]->AnchoredPosition(), kThrust);
            const Ref<Node> spring = NodeOf(m_SpringImage.at(sector));
            tween::Resize(spring, {spring->SizeDelta().x, kSpringOut}, kThrust);
        }
    }
    LockBase::LockOpen();
}

void M3_BLockholeLock::LockReset()
{
    LockBase::LockReset();
    // A strike cut short by the reset leaves the needle out and the face still: both go back as they were.
    if (!m_IsRotation) {
        tween::Kill(m_NeedleTrans);
        m_NeedleTrans->SetAnchoredPosition({m_NeedleTrans->AnchoredPosition().x, m_NeedleInitY});
        m_IsRotation = true;
        ShowPins();
    }
}

} // namespace lk
