/*
 * Runs a shooting puzzle: a tap stops the moving ball, a stone flies to where it stands, and the
 * pane there breaks. BallController only moves the ball, while the lock counts stones and panes
 * and decides what a shot has done. In play m_bulletCount goes up together with the entries of
 * m_MyKey that become 1, so NewSeries resets both. Shot starts a new series when the stones run
 * out before enough panes are broken. The order of the pictures is separate from the shooting and
 * is kept in the game's records.
 */
#include "chapters/late/hisflat/M4MYZPosterLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

#include <set>

namespace lk {
namespace {

constexpr Seconds kDrawBack = 400ms;
constexpr Seconds kFlight = 500ms;
constexpr Seconds kFadeOut = 500ms;
constexpr float kDrawnBack = 0.5f;
// Used on each axis, so the whole speed is 1.5 times the ball's speed: at speed 1.2 each axis gets
// about 1.27, and together they make 1.8.
constexpr float kKick = 0.70710677f * 1.5f;
const std::string kOutOfStones = "C4_071";

float Sign()
{
    return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

// Both counts are needed: for size 3, {0, 0, 1} has the right length but only two distinct values,
// and {0, 1, 2, 2} has three distinct values but is too long.
bool IsPermutation(const std::vector<int>& key, int size)
{
    std::set<int> seen;
    for (const int value : key) {
        if (value < 0 || value >= size)
            return false;
        seen.insert(value);
    }
    return static_cast<int>(key.size()) == size && static_cast<int>(seen.size()) == size;
}

} // namespace

void BallController::Describe(Class<BallController>& c)
{
    c.Field("speed", &BallController::speed);
    c.Field("spawnDir", &BallController::spawnDir);
    c.Method("Btn_Touch", &BallController::Btn_Touch);
}

void BallController::Start()
{
    rig2D = GetComponent<Rigidbody2D>();
    // Each axis draws its own sign, so the ball sets off along one of four diagonals; whatever
    // spawnDir held before is replaced.
    spawnDir = {Sign(), Sign()};
    speed += 0.2f;
    if (rig2D)
        rig2D->SetVelocity(speed * spawnDir);
}

void BallController::Btn_Touch()
{
    // The signs are drawn afresh, so the new direction may happen to be the old one.
    if (rig2D)
        rig2D->SetVelocity({Sign() * kKick * speed, Sign() * kKick * speed});
}

void BallController::Stop()
{
    if (rig2D)
        rig2D->SetVelocity(Vec2(0));
}

void M4MYZPosterLock::Describe(Class<M4MYZPosterLock>& c)
{
    c.Field("m_BallController", &M4MYZPosterLock::m_BallController);
    c.Field("m_Glass", &M4MYZPosterLock::m_Glass);
    c.Field("m_GoodGlass", &M4MYZPosterLock::m_GoodGlass);
    c.Field("m_StoneImage", &M4MYZPosterLock::m_StoneImage);
    c.Field("m_Stones", &M4MYZPosterLock::m_Stones);
    c.Field("m_PictureImage", &M4MYZPosterLock::m_PictureImage);
    c.Field("m_PictureSprite", &M4MYZPosterLock::m_PictureSprite);
    c.Field("m_GameImage", &M4MYZPosterLock::m_GameImage);
}

std::vector<int> M4MYZPosterLock::KeepPictureKey(const std::string& operationName)
{
    const std::optional<std::vector<int>> kept = GameDataMgr::GetIntArray(operationName + "m_PictureKey");
    // A record that is not a full order of the nine pictures is treated as if there were none, and
    // both records are written anew.
    if (kept && IsPermutation(*kept, kPanes))
        return *kept;
    const std::vector<int> order = GetNotRandom(kPanes, kPanes);
    std::vector<int> shown;
    // With the order 4, 0, 7, 2, 8, 1, 3, 6, 5, the places 1, 3, 4, 5, 8, 7, 6 give 0, 2, 8, 1, 5,
    // 6, 3.
    for (const int place : kShownPlaces)
        shown.push_back(order[place]);
    GameDataMgr::SaveIntArray(operationName + "m_PictureKey", order);
    GameDataMgr::SaveIntArray(operationName + "m_PKey", shown);
    return order;
}

void M4MYZPosterLock::InitOnce()
{
    LockBase::InitOnce();
    if (m_StoneImage)
        m_InitStonePostion = m_StoneImage->GetNode().AnchoredPosition();
    ShowPictures();
    NewSeries();
    // Must follow NewSeries, which would make the panes whole again and bring the stones back.
    if (IsComplete())
        OpenInit();
}

void M4MYZPosterLock::RandomInit()
{
    LockBase::RandomInit();
    m_PictureKey = KeepPictureKey(m_OperationName);
    for (const int place : kShownPlaces)
        m_PKey.push_back(m_PictureKey[place]);
}

void M4MYZPosterLock::OpenInit()
{
    LockBase::OpenInit();
    SetMyKeyEqualKey();
    ShowPanes();
    for (const Ref<Image>& stone : m_Stones)
        stone->SetAlpha(0);
    if (m_GameImage)
        m_GameImage->SetAlpha(0);
}

void M4MYZPosterLock::ShowPictures()
{
    for (int place = 0; place < std::ssize(m_PictureImage) && place < std::ssize(m_PictureKey); ++place) {
        const int picture = m_PictureKey[place];
        if (picture >= 0 && picture < std::ssize(m_PictureSprite))
            m_PictureImage[place]->SetSprite(m_PictureSprite[picture]);
    }
}

void M4MYZPosterLock::ShowPanes()
{
    for (int pane = 0; pane < std::ssize(m_Glass) && pane < std::ssize(m_GoodGlass); ++pane) {
        // m_Glass holds the broken look and m_GoodGlass the whole one, and exactly one of the two
        // is visible. A pane without an entry in m_MyKey counts as whole.
        const bool isBroken = pane < std::ssize(m_MyKey) && m_MyKey[pane] != 0;
        m_Glass[pane]->SetAlpha(isBroken ? 1 : 0);
        m_GoodGlass[pane]->SetAlpha(isBroken ? 0 : 1);
    }
}

// A fresh series: every stone back, every pane whole.
void M4MYZPosterLock::NewSeries()
{
    m_bulletCount = 0;
    m_StonesCount = 0;
    if (m_StoneImage) {
        // Ends a tween still running on the stone before it is hidden. The ball is left alone
        // here, so a caller that needs it moving has to kick it.
        tween::Complete(Ref<Node>(m_StoneImage));
        m_StoneImage->SetAlpha(0);
    }
    SetMyKeyToInitKey();
    for (const Ref<Image>& stone : m_Stones)
        stone->SetAlpha(1);
    ShowPanes();
}

Ref<Node> M4MYZPosterLock::Ball() const
{
    return m_BallController ? m_BallController->GetBallTans() : Ref<Node>();
}

// The point must be in the same anchored coordinates as the panes. The edge itself is outside: a
// pane centred at x 100 and 80 wide holds 139 but not 140, so a shot between two panes may hit
// neither.
std::optional<int> M4MYZPosterLock::PaneAt(Vec2 point) const
{
    for (int pane = 0; pane < std::ssize(m_GoodGlass); ++pane) {
        const Node& glass = m_GoodGlass[pane]->GetNode();
        const Vec2 centre = glass.AnchoredPosition();
        const Vec2 size = glass.Size();
        if (std::abs(point.x - centre.x) < size.x / 2 && std::abs(point.y - centre.y) < size.y / 2)
            return pane;
    }
    return std::nullopt;
}

// Any trigger fires, whichever was tapped. The two references checked here are used by Shot
// without another check.
Outcome M4MYZPosterLock::Btn_TriggerClick(int /*index*/)
{
    if (m_IsAnim || !m_BallController || !m_StoneImage)
        return Outcome::Refused;
    m_IsAnim = true;
    // The ball must stand still from here on, because Shot reads its place once and the stone
    // arrives about 0.9 s later.
    m_BallController->Stop();
    Move(Shot());
    return Outcome::Moved;
}

Routine M4MYZPosterLock::Shot()
{
    const Ref<Node> stone(m_StoneImage);
    stone->SetAnchoredPosition(m_InitStonePostion);
    stone->SetLocalScale(Vec3(1));
    m_StoneImage->SetAlpha(1);
    const Vec2 target = Ball()->AnchoredPosition();
    co_await tween::Scale(stone, kDrawnBack, kDrawBack);
    PlayEffect("Catapult");
    co_await tween::MoveAnchored(stone, target, kFlight);
    // Nothing below waits, so the rest of the shot runs in one go and no tap can come in before it
    // is judged.
    m_IsAnim = false;
    if (m_StonesCount < std::ssize(m_Stones))
        m_Stones[m_StonesCount++]->SetAlpha(0);
    m_StoneImage->SetAlpha(0);
    // Taken after this stone has been spent, so it is already true for the last one.
    const bool isOver = m_StonesCount >= std::ssize(m_Stones);
    const std::optional<int> pane = PaneAt(target);
    m_BallController->Btn_Touch();
    // A miss, or a pane that is already broken, costs the stone and adds nothing: with ten stones,
    // three shots may be wasted.
    if (pane && *pane < std::ssize(m_MyKey) && m_MyKey[*pane] == 0) {
        ++m_bulletCount;
        m_MyKey[*pane] = 1;
        ShowPanes();
        PlayEffect("Broken");
    }
    // Seven panes open it, even with the last stone; the base judges once this move has ended.
    if (IsWon() || !isOver)
        co_return;
    // The next series starts whether or not the remark has been read before.
    NewSeries();
    StartChat(kOutOfStones);
}

// The base has put a stone in flight away first; the ball is kicked off again.
void M4MYZPosterLock::LockReset()
{
    // A shot cut short by the reset cannot clear this itself, and the slingshot would stay
    // blocked.
    m_IsAnim = false;
    LockBase::LockReset();
    NewSeries();
    if (m_BallController)
        m_BallController->Btn_Touch();
}

void M4MYZPosterLock::LockOpen()
{
    if (IsSolved())
        return;
    LockBase::LockOpen();
    if (!IsSolved())
        return;
    m_IsAnim = false;
    for (const Ref<Image>& stone : m_Stones)
        stone->SetAlpha(0);
    if (m_GameImage)
        tween::Fade(m_GameImage, 0, kFadeOut);
    // Only a skip needs the answer filled in; after a real win the panes stay as the player broke
    // them.
    if (m_IsSkip) {
        SetMyKeyEqualKey();
        ShowPanes();
    }
    if (m_BallController)
        m_BallController->Stop();
}

} // namespace lk
