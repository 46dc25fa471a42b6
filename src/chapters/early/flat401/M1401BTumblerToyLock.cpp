/*
 * Runs a riddle of five sentences shared out among five toys. RandomKey takes the saved riddle,
 * marks its true sentence and writes names and sentences on the toys by way of m_Key, so it must
 * run again when the riddle, the key or the language changes. A strike leads to Spring if the
 * toy's sentence is the true one, and otherwise to Topple, which brings a new riddle and order
 * through NextRandomKey. After InitOnce the triggers stand still as the toys' homes, while the
 * images glide and are put back.
 */
#include "chapters/early/flat401/M1401BTumblerToyLock.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/anim/AnimatorBase.h"
#include "scene/TouchBlock.h"

namespace lk {
namespace {

// The states of a toy's animator.
enum ToyState { kStand, kFall, kSpring, kSprung };

constexpr const char* kRiddleField = "m_RandomIndex";
constexpr Seconds kGlideTime = 500ms;
constexpr Seconds kBubbleFade = 500ms;

} // namespace

void M1401BTumblerToyLock::Describe(Class<M1401BTumblerToyLock>& c)
{
    c.Field("m_ChildAnim", &M1401BTumblerToyLock::m_ChildAnim);
    c.Field("m_TumblerToyImage", &M1401BTumblerToyLock::m_TumblerToyImage);
    c.Field("m_ShowAnswerText", &M1401BTumblerToyLock::m_ShowAnswerText);
    c.Field("m_TitleText", &M1401BTumblerToyLock::m_TitleText);
    c.Field("m_NameColors", &M1401BTumblerToyLock::m_NameColors);
    c.Field("m_AnswerImage", &M1401BTumblerToyLock::m_AnswerImage);
    c.Field("m_AnswerText", &M1401BTumblerToyLock::m_AnswerText);
    c.Field("m_Item", &M1401BTumblerToyLock::m_Item);
    c.Method("ShowAnswer", &M1401BTumblerToyLock::ShowAnswer);
    c.Method("CloseAnswer", &M1401BTumblerToyLock::CloseAnswer);
}

void M1401BTumblerToyLock::InitOnce()
{
    LockBase::InitOnce();
    // The triggers take the toys' places before RandomKey, which sets m_Item by them. Glide and
    // LockOpen later use them to bring the toys home.
    for (std::size_t place = 0; place < m_Triggers.size(); ++place)
        m_Triggers[place]->GetNode().SetWorldPosition(m_TumblerToyImage.at(place)->GetNode().WorldPosition());
    RandomKey();
}

void M1401BTumblerToyLock::OnOpen()
{
    LockBase::OnOpen();
    // The language may have been changed since the room was entered.
    RandomKey();
    if (IsComplete())
        m_ChildAnim.at(TruthfulPlace())->PlayAnim(kSprung);
}

void M1401BTumblerToyLock::LockOpen()
{
    if (m_IsSkip) {
        // The skip may have cut a change of places short.
        for (std::size_t place = 0; place < m_Triggers.size(); ++place)
            m_TumblerToyImage.at(place)->GetNode().SetWorldPosition(m_Triggers[place]->GetNode().WorldPosition());
        // Spring may not have run, so the truthful toy is put into its sprung state here.
        m_ChildAnim.at(TruthfulPlace())->PlayAnim(kSprung);
    }
    LockBase::LockOpen();
}

// The riddle

std::string M1401BTumblerToyLock::NameText(int name)
{
    return Extension::ToLanguage(fmt::format("T1_3_{}", 50 + name));
}

std::string M1401BTumblerToyLock::SentenceId(int riddle, int sentence)
{
    // The numbers run on from riddle to riddle: riddle 2, sentence 3 gives 5 * 2 + 3 + 1 = 14, so
    // T1_3_14.
    return fmt::format("T1_3_{}", m_RandomCount * riddle + sentence + 1);
}

void M1401BTumblerToyLock::DrawRiddle()
{
    m_RandomIndex = Random::Range(0, m_RandomCount);
    // Saved at once, because RandomKey reads the riddle back and would otherwise bring up the
    // previous one.
    SaveValue(kRiddleField, m_RandomIndex);
}

void M1401BTumblerToyLock::RandomKey()
{
    m_RandomIndex = LoadValue(kRiddleField).value_or(-1);
    // Without a saved riddle the index is -1. That, or a number outside 0 to 4, draws a fresh one.
    if (m_RandomIndex < 0 || m_RandomIndex >= m_RandomCount)
        DrawRiddle();
    for (int sentence = 0; sentence < m_RandomCount; ++sentence)
        m_TumblerToyDataList[sentence] = {SentenceId(m_RandomIndex, sentence), sentence == m_KeyIndex[m_RandomIndex]};

    if (IsComplete())
        m_ChildAnim.at(TruthfulPlace())->AnimOver(kSprung);
    m_Item->SetWorldPosition(m_Triggers.at(TruthfulPlace())->GetNode().WorldPosition());
    // Name and sentence both come through m_Key. With m_Key {2, 0, 4, 1, 3}, place 0 has name 2
    // and sentence 2. In riddle 0 the true sentence is 1, so the truthful toy is at place 3.
    for (int place = 0; place < m_RandomCount; ++place) {
        m_ShowAnswerText.at(place)->SetText(Extension::ToLanguage(SentenceAt(place).m_Title));
        m_TitleText.at(place)->SetText(NameText(m_Key[place]));
        m_TitleText.at(place)->SetColor(m_NameColors.at(m_Key[place]));
    }
}

void M1401BTumblerToyLock::NextRandomKey()
{
    DrawRiddle();
    // The new order is made from the old one, and must be set before RandomKey deals out the names
    // by it.
    m_Key = GetNotRandomAssignment(m_Key);
    SaveKey("m_Key", m_Key);
    RandomKey();
}

int M1401BTumblerToyLock::GetKeyForIndex(int sentence) const
{
    // Reads m_Key backwards, from sentence to place. A sentence that the key lacks gives place 0.
    const auto found = std::ranges::find(m_Key, sentence);
    return found != m_Key.end() ? static_cast<int>(found - m_Key.begin()) : 0;
}

// A strike

// The scene asks for the drumstick before any strike.
Outcome M1401BTumblerToyLock::Btn_TriggerClick(int place)
{
    CloseAnswer();
    // Judged before Topple changes the riddle and the key. A miss also sets the flag to false, so
    // IsWon follows the latest strike.
    m_HasSprung = SentenceAt(place).m_IsKey;
    Move(m_HasSprung ? Spring(place) : Topple(place));
    return m_HasSprung ? Outcome::Entered : Outcome::Moved;
}

Await<> M1401BTumblerToyLock::Played(int place, int state) const
{
    return Await([toy = m_ChildAnim.at(place), state](Action done) { toy->PlayAnim(state, done); });
}

Routine M1401BTumblerToyLock::Spring(int place)
{
    // The routine holds this until it ends, so it lasts through the whole spring animation.
    const TouchBlock block(TouchBlock::Layer::Interface);
    PlayEffect("spring");
    co_await Played(place, kSpring);
    m_ChildAnim.at(place)->PlayAnim(kSprung);
}

Routine M1401BTumblerToyLock::Topple(int place)
{
    TouchBlock block(TouchBlock::Layer::Interface);
    co_await Played(place, kFall);
    m_ChildAnim.at(place)->PlayAnim(kStand);
    // The first toy sets off by the old order, the others by the new.
    Glide(0);
    NextRandomKey();
    for (int other = 1; other < m_RandomCount; ++other)
        Glide(other);
    // Touches come back before the chat, not after it.
    block.Release();
    co_await ChatNoSave("C1_020");
}

// Only a show of changing places: each toy ends where it stood, with another name.
void M1401BTumblerToyLock::Glide(int place)
{
    const Ref<Node> toy = &m_TumblerToyImage.at(place)->GetNode();
    const Ref<Node> home = &m_Triggers.at(place)->GetNode();
    // With m_Key[1] = 4, toy 1 glides to place 4 and then jumps back to place 1, which by then
    // bears its new name. A toy whose key is its own place does not stir.
    Move(tween::MoveWorld(toy, m_Triggers.at(m_Key.at(place))->GetNode().WorldPosition(), kGlideTime)
             .OnComplete({this, [toy, home] { toy->SetWorldPosition(home->WorldPosition()); }}));
}

// The bubble

void M1401BTumblerToyLock::ShowAnswer(int place)
{
    // The bubble has a brighter red than the paper slips.
    const std::string sentence = Extension::ToLanguage(SentenceAt(place).m_Title);
    m_AnswerText->SetText(ReplaceAll(sentence, "<color=#8B0000>", "<color=#FF0000>"));
    // This also sets the alpha to 0, so that the fade below starts from nothing even if the bubble
    // was already up.
    CloseAnswer();
    m_AnswerImage->SetActive(true);
    tween::Fade(m_AnswerImage, 1, kBubbleFade);
}

void M1401BTumblerToyLock::CloseAnswer()
{
    // The fade must stop first, or it would go on raising the alpha that is set to 0 here.
    tween::Kill(m_AnswerImage);
    m_AnswerImage->SetAlpha(0);
    m_AnswerImage->SetActive(false);
}

} // namespace lk
