/*
 * Runs a climb in which the word landed on after each button press becomes the next entry of the
 * key. RandomInit loads or draws the answer and the words on the steps and hands them to m_Climb,
 * which judges a climb the moment its button is pressed. Climbing and OneStep then show that
 * result one step at a time. A fall is reported to m_M4Staircase after the last step has been
 * shown, a success from LockOpen.
 */
#include "chapters/late/stairs/M4StaircaseLock.h"

#include "chapters/late/stairs/M4Staircase.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/SetTextId.h"

#include <algorithm>
#include <set>

namespace lk {
namespace {

constexpr Seconds kStepTime = 500ms;
constexpr Seconds kStepPause = 100ms;
// One step moves the wall by a flight's pitch; after two the wall looks as it did, and is put back.
constexpr Vec2 kStepShift{44, -166};
// Two shifts of 44 make 88, so a wall that starts at x 0 passes 77 after its second step and not
// after its first, at 44.
constexpr Vec2 kWallWraps{77, 62};
// Upper limit for a stored list: each answer word at the longest climb, 14 * 3 = 42 steps.
constexpr std::size_t kLongestSteps = StaircaseClimb::kAnswerLength * StaircaseClimb::kLongestClimb;
const std::string kStepsField = "m_StaircaseKey";

void ShowWord(const Ref<SetTextId>& word, const std::string& textId)
{
    word->textId = textId;
    if (!textId.empty()) {
        word->RestText();
        return;
    }
    if (const Ref<Text> text = word->GetComponent<Text>())
        text->SetText("");
}

} // namespace

void M4StaircaseLock::Describe(Class<M4StaircaseLock>& c)
{
    c.Field("m_StaircaseTrans", &M4StaircaseLock::m_StaircaseTrans);
    c.Field("m_BackdropTrans", &M4StaircaseLock::m_BackdropTrans);
    c.Field("m_WordText", &M4StaircaseLock::m_WordText);
    c.Field("m_Words", &M4StaircaseLock::m_Words);
    c.Field("m_WordImage", &M4StaircaseLock::m_WordImage);
    c.Field("m_CoupletImage", &M4StaircaseLock::m_CoupletImage);
    c.Field("m_MainCoupletImage", &M4StaircaseLock::m_MainCoupletImage);
    c.Field("m_CoupletSprite", &M4StaircaseLock::m_CoupletSprite);
    c.Field("m_M4Staircase", &M4StaircaseLock::m_M4Staircase);
    c.Field("m_StepSound", &M4StaircaseLock::m_StepSound, IdKind::Sound);
    c.Field("m_ReadyFlags", &M4StaircaseLock::m_ReadyFlags);
}

void M4StaircaseLock::InitOnce()
{
    for (const Ref<Node>& step : m_StaircaseTrans) {
        m_InitStaircasePosion.push_back(step->AnchoredPosition());
        m_InitStaircaseScale.push_back(step->LocalScale());
    }
    for (const Ref<Node>& piece : m_BackdropTrans)
        m_InitBackdropPosion.push_back(piece->AnchoredPosition());
    LockBase::InitOnce();
}

// The answer and the steps belong together: if either is missing or does not fit, both are drawn again.
void M4StaircaseLock::RandomInit()
{
    const std::optional<Key> answer = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    const std::optional<Key> steps = GameDataMgr::GetIntArray(m_OperationName + kStepsField);
    if (answer && steps && Fits(*answer, *steps)) {
        m_Key = *answer;
        m_Climb.steps = *steps;
    } else {
        RandomKey();
    }
    // Only the first kClimbs words are climbed; m_Key keeps the rest for the couplet. The copy
    // needs m_Key to hold at least that many.
    m_Climb.answer.assign(m_Key.begin(), m_Key.begin() + StaircaseClimb::kClimbs);
    LockBase::RandomInit();
    InitLock();
    UpdateCouplet();
}

// Saves both lists under the names that RandomInit reads. m_Climb.answer is left alone here;
// RandomInit fills it afterwards.
void M4StaircaseLock::RandomKey()
{
    m_Key = GetNotRandom(StaircaseClimb::kAnswerLength, m_Words);
    m_Climb.steps =
        StaircaseClimb::BuildSteps(m_Key, m_Words, [](int min, int max) { return Random::Range(min, max); });
    SaveKey("m_Key", m_Key);
    SaveKey(kStepsField, m_Climb.steps);
}

bool M4StaircaseLock::Fits(const Key& answer, const Key& steps) const
{
    const auto isWord = [this](int word) { return word >= 0 && word < m_Words; };
    // The set drops duplicates, so an answer of 14 entries with one word twice leaves 13 and is
    // refused.
    return answer.size() == StaircaseClimb::kAnswerLength && std::ranges::all_of(answer, isWord)
           && std::set(answer.begin(), answer.end()).size() == answer.size()
           && steps.size() >= StaircaseClimb::kLeastSteps && steps.size() <= kLongestSteps
           && std::ranges::all_of(steps, isWord);
}

void M4StaircaseLock::OnOpen()
{
    LockBase::OnOpen();
    if (!IsSolved())
        InitLock();
}

void M4StaircaseLock::InitLock()
{
    SetMyKeyToInitKey();
    m_Climb.Restart();
    StaircaseInit();
    BackdropTransInit();
    // No step is under her feet yet: image 0 stays blank and image 1 shows step 0.
    UpdateWord(-1);
}

// The value is the index of the step under her feet. With value 4, image 2 shows steps[6]; if that
// is 9, the text id is T4_0_10_9. Indexes before the first step or past the last leave the image
// blank.
void M4StaircaseLock::UpdateWord(int value)
{
    for (int i = 0; i < std::ssize(m_WordImage); ++i) {
        const int step = value + i;
        const bool isStep = step >= 0 && step < std::ssize(m_Climb.steps);
        ShowWord(m_WordImage[i], isStep ? m_WordText + std::to_string(m_Climb.steps[step]) : std::string());
    }
}

void M4StaircaseLock::UpdateCouplet()
{
    for (const auto* slots : {&m_CoupletImage, &m_MainCoupletImage}) {
        for (const Ref<Image>& slot : *slots)
            slot->SetAlpha(0);
        // m_Key leads from mark to word, so m_Key[0] = 5 puts the first sprite on image 5. Images
        // that no mark reaches stay hidden from the loop above.
        for (int mark = 0; mark < std::ssize(m_Key) && mark < std::ssize(m_CoupletSprite); ++mark) {
            const int slot = m_Key[mark];
            if (slot < 0 || slot >= std::ssize(*slots))
                continue;
            (*slots)[slot]->SetSprite(m_CoupletSprite[mark]);
            (*slots)[slot]->SetAlpha(1);
        }
    }
}

void M4StaircaseLock::StaircaseInit()
{
    for (int k = 0; k < std::ssize(m_StaircaseTrans) && k < std::ssize(m_InitStaircasePosion); ++k) {
        const Ref<Node>& step = m_StaircaseTrans[k];
        // A tween still running would go on moving the node away from the place set below.
        tween::Kill(step);
        step->SetAnchoredPosition(m_InitStaircasePosion[k]);
        step->SetLocalScale(m_InitStaircaseScale[k]);
        step->SetAsLastSibling();
    }
}

void M4StaircaseLock::BackdropTransInit()
{
    for (int k = 0; k < std::ssize(m_BackdropTrans) && k < std::ssize(m_InitBackdropPosion); ++k) {
        tween::Kill(m_BackdropTrans[k]);
        m_BackdropTrans[k]->SetAnchoredPosition(m_InitBackdropPosion[k]);
    }
}

bool M4StaircaseLock::IsReady() const
{
    return IsNeedComplete(m_ReadyFlags);
}

// A climb is taken as the buttons are pressed; the stairs then carry her up a step at a time.
Outcome M4StaircaseLock::Btn_TriggerClick(int index)
{
    // m_Climb already stands at the end of a climb while its steps are still being shown, so
    // another press must wait.
    if (IsMoving())
        return Outcome::Refused;
    const int steps = index + 1;
    const StaircaseClimb::Outcome outcome = m_Climb.TryMove(steps, IsReady());
    if (outcome == StaircaseClimb::Outcome::Refused)
        return Outcome::Refused;
    for (int i = 0; i < std::ssize(m_MyKey) && i < std::ssize(m_Climb.landed); ++i)
        m_MyKey[i] = m_Climb.landed[i];
    Move(Climbing(steps, outcome));
    return Outcome::Moved;
}

Routine M4StaircaseLock::Climbing(int steps, StaircaseClimb::Outcome outcome)
{
    // The count in climbed already includes these steps. After a climb of 3 that ends at 7, from
    // is 4 and the words are drawn for indexes 4, 5 and 6, the last being the seventh step.
    const int from = m_Climb.climbed - steps;
    for (int step = 1; step <= steps; ++step) {
        co_await OneStep();
        UpdateWord(from + step - 1);
    }
    if (outcome == StaircaseClimb::Outcome::Fell && m_M4Staircase)
        m_M4Staircase->PlayerDownstairsAnim(false);
}

Routine M4StaircaseLock::OneStep()
{
    PlayEffect(m_StepSound);
    const auto linear = [](Tween tween) { return tween.SetEase(Ease::Linear); };
    for (const Ref<Node>& piece : m_BackdropTrans)
        Move(linear(tween::MoveAnchored(piece, piece->AnchoredPosition() + kStepShift, kStepTime)));
    const int count = static_cast<int>(m_StaircaseTrans.size());
    Tween last;
    // Each node glides into the place and size of the next one in the list; StaircaseInit then
    // puts them back, so the same nodes serve for a climb of any length.
    for (int k = 0; k + 1 < count; ++k) {
        const Ref<Node>& step = m_StaircaseTrans[k];
        Move(linear(tween::Scale(step, m_InitStaircaseScale[k + 1], kStepTime)));
        last = Move(linear(tween::MoveAnchored(step, m_InitStaircasePosion[k + 1], kStepTime)));
    }
    // The step under her feet goes out at the bottom as the next one comes down to take its place.
    if (count > 0)
        Move(linear(
            tween::MoveAnchored(m_StaircaseTrans.back(), m_InitStaircasePosion.back() + kStepShift * 2.0f, kStepTime)));
    // The tweens of a step share kStepTime, so waiting for one of them is enough.
    co_await last;
    if (!m_BackdropTrans.empty()) {
        const Vec2 wall = m_BackdropTrans.front()->AnchoredPosition();
        if (wall.x >= kWallWraps.x && wall.y <= kWallWraps.y)
            BackdropTransInit();
    }
    StaircaseInit();
    co_await kStepPause;
}

bool M4StaircaseLock::IsWon() const
{
    // Ten climbs with one wrong landing are over but not won, and neither are ten right ones
    // before IsReady holds.
    return m_Climb.isOver && m_Climb.climbs == StaircaseClimb::kClimbs && m_Climb.mistakes == 0 && IsReady();
}

// Opened, she walks back down to a door that now stands open; skipped, the same.
void M4StaircaseLock::LockOpen()
{
    if (IsSolved())
        return;
    LockBase::LockOpen();
    // Asked again because the base decides whether the lock opens; the check at the top keeps a
    // second call from starting another walk.
    if (IsSolved() && m_M4Staircase)
        m_M4Staircase->PlayerDownstairsAnim(true);
}

void M4StaircaseLock::LockReset()
{
    LockBase::LockReset();
    InitLock();
}

} // namespace lk
