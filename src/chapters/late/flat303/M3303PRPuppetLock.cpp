#include "chapters/late/flat303/M3303PRPuppetLock.h"

#include "chapters/late/flat303/M3303PClockLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {
namespace {

constexpr Seconds kNeedleFade = 500ms;
constexpr Seconds kPageTurn = 300ms;
// Where the backdrop stands for each page.
constexpr float kFigurePage = -320;
constexpr float kClockPage = 370;

// Five points of `points`, as 1 among 0s, in another order than the first five.
LockBase::Key FivePoints(int points)
{
    LockBase::Key key(points, 0);
    std::fill_n(key.begin(), M3303PRPuppetLock::kNeedles, 1);
    return LockBase::GetNotRandomAssignment(key);
}

bool AreFivePoints(const LockBase::Key& key, int points)
{
    return std::ssize(key) == points && std::ranges::all_of(key, [](int v) { return v == 0 || v == 1; })
           && std::ranges::count(key, 1) == M3303PRPuppetLock::kNeedles;
}

} // namespace

void M3303PRPuppetLock::Describe(Class<M3303PRPuppetLock>& c)
{
    c.Field("m_SilverNeedle", &M3303PRPuppetLock::m_SilverNeedle);
    c.Field("m_M3303PClockLock", &M3303PRPuppetLock::m_M3303PClockLock);
    c.Field("m_TimeRect", &M3303PRPuppetLock::m_TimeRect);
    c.Field("m_BackdropTrans", &M3303PRPuppetLock::m_BackdropTrans);
    c.Field("m_MoveObject", &M3303PRPuppetLock::m_MoveObject);
    c.Field("m_NeedleItem", &M3303PRPuppetLock::m_NeedleItem);
    c.Method("Btn_MovePage", &M3303PRPuppetLock::Btn_MovePage);
}

std::optional<LockBase::Key> M3303PRPuppetLock::Answer(int points)
{
    // Enough points that five of them are a choice.
    if (points <= kNeedles)
        return std::nullopt;
    if (std::optional<Key> stored = GameDataMgr::GetIntArray(kAnswer); stored && AreFivePoints(*stored, points))
        return stored;
    Key drawn = FivePoints(points);
    GameDataMgr::SaveIntArray(kAnswer, drawn);
    return drawn;
}

std::array<int, 2> M3303PRPuppetLock::TimeBefore(std::span<const int> time)
{
    if (time.size() < 2)
        return {0, 0};
    const int hour = time[0];
    const int fives = time[1];
    if (fives < 5)
        return {hour == 0 ? M3303PClockLock::kPlaces - 1 : hour - 1, fives + 7};
    return {hour, fives - 5};
}

void M3303PRPuppetLock::InitOnce()
{
    // The clock's answer must be in place, whichever of the two the room sets up first.
    if (m_M3303PClockLock) {
        m_M3303PClockLock->Init();
        const std::array<int, 2> shown = TimeBefore(m_M3303PClockLock->m_Key);
        m_Timekey.assign(shown.begin(), shown.end());
        for (int hand = 0; hand < 2 && hand < std::ssize(m_TimeRect); ++hand)
            m_TimeRect[hand]->SetAngle(static_cast<float>(-30 * m_Timekey[hand]));
    }
    m_MyKey.assign(m_SilverNeedle.size(), 0);
    KeyLock::InitOnce();
    // It opens on the figure.
    if (m_BackdropTrans)
        m_BackdropTrans->SetAnchoredPosition({m_BackdropTrans->AnchoredPosition().x, kFigurePage});
    for (int page = 0; page < std::ssize(m_MoveObject); ++page)
        m_MoveObject[page]->SetActive(page == 0);
}

void M3303PRPuppetLock::RandomInit()
{
    KeyLock::RandomInit();
    const int points = static_cast<int>(m_SilverNeedle.size());
    if (const std::optional<Key> answer = Answer(points))
        m_Key = *answer;
    if (points > kNeedles && !GameDataMgr::GetIntArray(m_OperationName + "m_Key2"))
        SaveKey("m_Key2", FivePoints(points));
}

Outcome M3303PRPuppetLock::Btn_TriggerClick(int point)
{
    if (point < 0 || point >= std::ssize(m_MyKey))
        return Outcome::Refused;
    if (m_MyKey[point] != 0) {
        m_MyKey[point] = 0;
    } else {
        // Taking a needle out needs nothing; setting one needs the needles in hand.
        if (!m_NeedleItem || !m_NeedleItem->IsItemSelect(true))
            return Outcome::Refused;
        m_MyKey[point] = 1;
    }
    ShowNeedles(m_MyKey, true);
    // Five needles are a whole answer, right or wrong.
    return std::ranges::count(m_MyKey, 1) == kNeedles ? Outcome::Entered : Outcome::Moved;
}

void M3303PRPuppetLock::OnWrongAnswer()
{
    ShowTop("T3_P_5");
    LockBase::OnWrongAnswer();
}

void M3303PRPuppetLock::Show(std::span<const int> key)
{
    ShowNeedles(key, false);
}

void M3303PRPuppetLock::ShowNeedles(std::span<const int> key, bool fade)
{
    for (int point = 0; point < std::ssize(m_SilverNeedle); ++point) {
        const Ref<Image>& needle = m_SilverNeedle[point];
        const float alpha = point < std::ssize(key) && key[point] != 0 ? 1.0f : 0.0f;
        tween::Complete(needle);
        if (fade)
            Move(tween::Fade(needle, alpha, kNeedleFade));
        else
            needle->SetAlpha(alpha);
    }
}

void M3303PRPuppetLock::Btn_MovePage(int index)
{
    if (index != 0 && index != 1)
        return;
    CloseMindVision();
    // Index 1 turns to the figure, 0 to the page with the clock face.
    const int shown = index == 1 ? 0 : 1;
    if (1 - shown < std::ssize(m_MoveObject))
        m_MoveObject[1 - shown]->SetActive(false);
    m_Page = shown;
    const auto arrive = [this, shown] {
        if (shown < std::ssize(m_MoveObject) && m_Page == shown)
            m_MoveObject[shown]->SetActive(true);
    };
    if (!m_BackdropTrans)
        return arrive();
    // Tweens run while the pop is closed, so a page is never left half turned.
    tween::Complete(m_BackdropTrans);
    tween::MoveAnchoredY(m_BackdropTrans, index == 1 ? kFigurePage : kClockPage, kPageTurn).OnComplete({this, arrive});
}

void M3303PRPuppetLock::LockOpen()
{
    if (!IsSolved()) {
        if (m_IsSkip) {
            SetMyKeyEqualKey();
            ShowNeedles(m_MyKey, false);
        }
        // The figure turns back to its front while the lock gives way.
        Btn_MovePage(1);
    }
    LockBase::LockOpen();
}

} // namespace lk
