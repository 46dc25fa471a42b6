/*
 * Runs a game of timing, frame by frame. Update waits for the pot items, then moves the marker and
 * the sliding block, decides when the marker starts or turns, and fills or drains the bar. The
 * button handlers only set m_IsButtonTouch, which the next active frame turns into motion. A full
 * bar leads to NextFigure, which raises m_Level; LevelValue then reads the speeds of the new
 * level, and IsWon looks at the same number. LockOpen sets m_IsCom, which halts the frame steps.
 */
#include "chapters/early/sweetshop/M2LSSugarFiguresLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"

#include <ranges>

namespace lk {
namespace {

constexpr Seconds kFigureFade = 500ms;
constexpr float kFirstDelayMin = 0.5f;
constexpr float kFirstDelayMax = 1;

float HalfHeight(const Ref<Node>& node)
{
    // The sums below treat a node's position as its middle, so its edges lie half a height away.
    return node->Size().y / 2;
}

} // namespace

void M2LSSugarFiguresLock::Describe(Class<M2LSSugarFiguresLock>& c)
{
    c.Field("m_MarkerSpeed", &M2LSSugarFiguresLock::m_MarkerSpeed);
    c.Field("m_SlidingSpeed", &M2LSSugarFiguresLock::m_SlidingSpeed);
    c.Field("m_TurnTimeMin", &M2LSSugarFiguresLock::m_TurnTimeMin);
    c.Field("m_TurnTimeMax", &M2LSSugarFiguresLock::m_TurnTimeMax);
    c.Field("m_ProgressBarMultiple", &M2LSSugarFiguresLock::m_ProgressBarMultiple);
    c.Field("m_MarkerTrans", &M2LSSugarFiguresLock::m_MarkerTrans);
    c.Field("m_SlidingBlock", &M2LSSugarFiguresLock::m_SlidingBlock);
    c.Field("m_InitY", &M2LSSugarFiguresLock::m_InitY);
    c.Field("m_ProgressBar", &M2LSSugarFiguresLock::m_ProgressBar);
    c.Field("m_ProgressBarUpSpeed", &M2LSSugarFiguresLock::m_ProgressBarUpSpeed);
    c.Field("m_Level", &M2LSSugarFiguresLock::m_Level);
    c.Field("m_SugarImage", &M2LSSugarFiguresLock::m_SugarImage);
    c.Field("m_PotItem", &M2LSSugarFiguresLock::m_PotItem);
    c.Field("tmpvector", &M2LSSugarFiguresLock::tmpvector);
    c.Method("Btn_Down", &M2LSSugarFiguresLock::Btn_Down);
    c.Method("Btn_Up", &M2LSSugarFiguresLock::Btn_Up);
    c.Method("Btn_TouchPot", &M2LSSugarFiguresLock::Btn_TouchPot);
}

void M2LSSugarFiguresLock::InitOnce()
{
    LockBase::InitOnce();
    // The drain is set by the figure that the game starts on, and stays so.
    m_ProgressBarDownSpeed = m_ProgressBarUpSpeed * LevelValue(m_ProgressBarMultiple);
    // Read before the pictures are set: a complete lock shows the last one, an open game the one
    // at m_Level, and the rest are transparent.
    m_IsCom = IsComplete();
    if (m_ProgressBar)
        m_ProgressBar->SetFillAmount(0);
    for (int figure = 0; figure < std::ssize(m_SugarImage); ++figure)
        m_SugarImage[figure]->SetAlpha(figure == (m_IsCom ? std::ssize(m_SugarImage) - 1 : m_Level) ? 1.f : 0.f);
}

float M2LSSugarFiguresLock::LevelValue(const std::vector<float>& values) const
{
    if (values.empty())
        return 0;
    // A level past the end uses the last value: with two values, level 2 reads index 1. A negative
    // level reads index 0.
    return values.at(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(m_Level, 0)), 0, values.size() - 1));
}

bool M2LSSugarFiguresLock::IsPotFull() const
{
    // An empty list counts as full, so the game then runs at once.
    return std::ranges::all_of(m_PotItem, [](const Ref<OperationItem>& item) { return item->IsComplete(); });
}

bool M2LSSugarFiguresLock::IsContain() const
{
    // A block 100 high and a marker 40 high allow a gap of up to 30, touching edges included. A
    // block smaller than the marker can never contain it.
    const float gap = std::abs(m_SlidingBlock->AnchoredPosition().y - m_MarkerTrans->AnchoredPosition().y);
    return gap <= (m_SlidingBlock->Size().y - m_MarkerTrans->Size().y) / 2;
}

// The game

void M2LSSugarFiguresLock::Update()
{
    LockBase::Update();
    // These conditions stop all four steps together, so marker, block and bar stand still until
    // the last pot item is complete.
    if (m_IsCom || IsSolved() || !IsPotFull() || !GetNode().IsActiveInHierarchy())
        return;
    const float delta = Clock::Delta().count();
    // Both moves come before the two steps that call IsContain, so these judge the same positions
    // within a frame.
    MarkerMove(delta);
    TouchButtonMove(delta);
    MarkerRun(delta);
    ProgressBarRun(delta);
}

void M2LSSugarFiguresLock::MarkerMove(float delta)
{
    if (!m_IsMarkerMove)
        return;
    const float sign = m_MarkerDirection == MarkerDirection::MarkerDirectionUp ? 1.f : -1.f;
    Vec2 at = m_MarkerTrans->AnchoredPosition();
    at.y += sign * LevelValue(m_MarkerSpeed) * delta;
    // The track reaches m_InitY to either side of zero: with 346 and a marker 40 high, its middle
    // stays between -326 and 326. Turning at an end leaves m_LastMarkerDirection alone, as that
    // holds only the last drawn direction.
    const float top = m_InitY - HalfHeight(m_MarkerTrans);
    if (at.y >= top) {
        at.y = top;
        m_MarkerDirection = MarkerDirection::MarkerDirectionDown;
    } else if (at.y <= -top) {
        at.y = -top;
        m_MarkerDirection = MarkerDirection::MarkerDirectionUp;
    }
    m_MarkerTrans->SetAnchoredPosition(at);
}

void M2LSSugarFiguresLock::TouchButtonMove(float delta)
{
    const float sign = m_IsButtonTouch ? 1.f : -1.f;
    Vec2 at = m_SlidingBlock->AnchoredPosition();
    at.y += sign * LevelValue(m_SlidingSpeed) * delta;
    at += tmpvector;
    // The clamp comes after tmpvector is added, so that offset cannot push the block off the track
    // in height either.
    const float top = m_InitY - HalfHeight(m_SlidingBlock);
    at.y = std::clamp(at.y, -top, top);
    m_SlidingBlock->SetAnchoredPosition(at);
}

void M2LSSugarFiguresLock::DrawTurnTime()
{
    m_MarkerMoveTimes = Random::Range(LevelValue(m_TurnTimeMin), LevelValue(m_TurnTimeMax));
}

void M2LSSugarFiguresLock::MarkerRun(float delta)
{
    const bool inside = IsContain();
    if (inside) {
        if (m_IsOne) {
            m_IsMarkerMove = true;
        } else {
            m_MarkerRuanTimes = Random::Range(kFirstDelayMin, kFirstDelayMax);
            m_IsOne = true;
        }
    }
    // Once begun, this delay runs down whether or not the marker is still inside, and its end sets
    // the marker moving with a fresh turn time.
    if (m_MarkerRuanTimes > 0) {
        m_MarkerRuanTimes -= delta;
        if (m_MarkerRuanTimes <= 0) {
            m_IsOne = true;
            m_IsMarkerMove = true;
            DrawTurnTime();
        }
    }
    if (!m_IsMarkerMove)
        return;
    // Until this time is used up no new direction is drawn, though MarkerMove may still turn the
    // marker at an end of the track.
    m_MarkerMoveTimes -= delta;
    if (m_MarkerMoveTimes > 0)
        return;
    // A lost bubble stops at its next turn, and waits to be caught again.
    if (!inside) {
        m_IsMarkerMove = false;
        return;
    }
    MarkerDirection direction =
        Random::Range(0, 2) == 0 ? MarkerDirection::MarkerDirectionUp : MarkerDirection::MarkerDirectionDown;
    // The count is of repeats, not draws. After a Down, one Up gives 0, a second gives 1 and
    // stands, and a third gives 2 and is turned into Down.
    m_EqualDirectionCount = direction == m_LastMarkerDirection ? m_EqualDirectionCount + 1 : 0;
    // Never three draws the same way in a row.
    if (m_EqualDirectionCount > 1) {
        m_EqualDirectionCount = 0;
        direction = direction == MarkerDirection::MarkerDirectionUp ? MarkerDirection::MarkerDirectionDown
                                                                    : MarkerDirection::MarkerDirectionUp;
    }
    m_MarkerDirection = direction;
    m_LastMarkerDirection = direction;
    DrawTurnTime();
}

void M2LSSugarFiguresLock::ProgressBarRun(float delta)
{
    if (!m_ProgressBar)
        return;
    // With time in seconds, a rate of 0.25 fills an empty bar in four seconds of unbroken contact.
    const float speed = IsContain() ? m_ProgressBarUpSpeed : -m_ProgressBarDownSpeed;
    m_ProgressBar->SetFillAmount(m_ProgressBar->FillAmount() + speed * delta);
    if (m_ProgressBar->FillAmount() >= 1)
        NextFigure();
}

void M2LSSugarFiguresLock::NextFigure()
{
    m_ProgressBar->SetFillAmount(0);
    if (m_Level >= 0 && m_Level < std::ssize(m_SugarImage)) {
        // A figure finished quickly may still be fading in, so that fade is killed before the new
        // one starts.
        tween::Kill(&m_SugarImage[m_Level]->GetNode());
        tween::Fade(m_SugarImage[m_Level], 0, kFigureFade);
    }
    // The level may pass the last picture, hence a range check on each side of this step.
    ++m_Level;
    if (m_Level >= 0 && m_Level < std::ssize(m_SugarImage)) {
        tween::Kill(&m_SugarImage[m_Level]->GetNode());
        tween::Fade(m_SugarImage[m_Level], 1, kFigureFade);
    }
    // IsWon reads m_Level, so the level is raised before settling: the third figure takes it from
    // 2 to 3, which wins.
    Settle(Outcome::Moved);
}

// The controls

void M2LSSugarFiguresLock::Btn_Down()
{
    if (!IsPotFull()) {
        ShowTop("T2_3_51");
        return;
    }
    if (AcceptsTap())
        m_IsButtonTouch = true;
}

void M2LSSugarFiguresLock::Btn_Up()
{
    // Not guarded as the press is, so letting go ends the hold even when taps are no longer
    // accepted.
    m_IsButtonTouch = false;
}

void M2LSSugarFiguresLock::Btn_TouchPot()
{
    // Once the figures are blown the stove goes out.
    if (GameDataMgr::IsDo("TouchM2LSStrikeArc") || IsComplete()) {
        ShowTop("T2_3_20");
        return;
    }
    if (IsPotFull()) {
        StartChat("C2_046");
        return;
    }
    // One tap uses one item at most. The pot is checked again in the callback, so the chat starts
    // only when that item was the last one needed.
    for (const Ref<OperationItem>& item : m_PotItem) {
        if (!item->IsComplete() && item->IsItemSelect(false)) {
            item->OnPointerClick(true, {this, [this] {
                                            if (IsPotFull())
                                                StartChat("C2_046");
                                        }});
            return;
        }
    }
    const bool anyDone =
        std::ranges::any_of(m_PotItem, [](const Ref<OperationItem>& item) { return item->IsComplete(); });
    // Searched from the back: with item 0 done and items 1 and 2 not, item 2 is the one picked.
    // When none is done yet, the general line is shown instead.
    const auto undone = std::ranges::find_if(m_PotItem | std::views::reverse,
                                             [](const Ref<OperationItem>& item) { return !item->IsComplete(); });
    if (anyDone && undone != (m_PotItem | std::views::reverse).end())
        (*undone)->IsItemSelect(true);
    else
        ShowTop("T2_3_51");
}

void M2LSSugarFiguresLock::LockOpen()
{
    // Set before the base opens the lock, so that a following Update moves nothing more.
    m_IsCom = true;
    m_IsButtonTouch = false;
    LockBase::LockOpen();
}

} // namespace lk
