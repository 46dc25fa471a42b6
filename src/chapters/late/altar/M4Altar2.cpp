/*
 * Runs the finale: words fly across the screen, taps fill two bars, and the words written decide
 * which ending plays. Opened starts Finale, which resets the look and m_Words and hands over to
 * Grip. Then Update launches words, and taps or a paid skip change m_Words, until a full bar leads
 * through EndLevel and WriteWord to Grip again or to BurnTalisman and Ending. m_IsBeginGame is the
 * gate: it is true only while a level takes taps, and late callbacks check it. Apart from this,
 * Test to Btn_Back lay out two papers to choose between.
 */
#include "chapters/late/altar/M4Altar2.h"

#include "chapters/late/altar/M4TVOver.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimMat.h"
#include "puzzle/anim/AnimatorBase.h"
#include "services/analytics/AnalyticsGA.h"
#include "shell/GameMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Payment.h"
#include "story/screens/Window_End.h"
#include "ui/curtains/GameTransition.h"

#include <algorithm>
#include <memory>

namespace lk {
namespace {

constexpr const char* kGameOver = "M4GameOver";
// The done flag keeps which ending was played.
constexpr const char* kGoodEnd = "1";
constexpr const char* kBadEnd = "2";
constexpr int kSkipCost = 3;
constexpr float kPenStep = -55;
// How dark the pictures of the court are before the ending lightens or darkens them.
constexpr float kBlackenAlpha = 0.45f;

// The numbers go to m_WriteAnim as its states, so they must agree with that animator. kOpening
// plays once per finale, kWriting near the end of each Grip, kWriteChosen when a word is written,
// and kFinalStroke just before the talisman burns.
enum WriteState { kOpening = 0, kWriting = 1, kWriteChosen = 2, kFinalStroke = -1 };

template <class T>
void Shuffle(std::vector<T>& values)
{
    // Fisher-Yates from the back: place i trades with a random place from 0 to i. This needs Range
    // to leave out its upper bound, as i + 1 starts one past the end.
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i)
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(Random::Range(0, i + 1))]);
}

// Reads a list that may be shorter than the number of levels: the index is pulled into range, so
// level 4 in a list of three gives entry 2. The list must hold at least one entry, and the result
// refers into it.
template <class T>
const T& At(const std::vector<T>& values, int index)
{
    return values.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1)));
}

std::string LastWords(bool good)
{
    return good ? "C4_104" : "C4_098";
}

// The finale says its words again from the first whenever the room opens, so a quit leaves none of them owed: one
// said after the restart would tell of a word not yet written.
Await<const ChatEndItem&> SaidByTheFinale(std::string id)
{
    // Both branches must reach done: the waiting routine resumes only from there, so a chat that
    // will not play answers at once with an empty item.
    return Await<const ChatEndItem&>([id = std::move(id)](ChatCallback done) {
        if (Window_Chat::WillPlay(id, ChatSaveType::ChatSaveNoSave))
            Window_Chat::StartChat(id, done, ChatSaveType::ChatSaveNoSave, ChatOwing::LeftToOpener);
        else
            done({});
    });
}

Await<> Animated(Ref<AnimatorBase> anim, int state)
{
    return Await([anim, state](Action done) { anim ? anim->PlayAnim(state, done) : done(); });
}

} // namespace

void M4Altar2::Describe(Class<M4Altar2>& c)
{
    c.Field("m_FlyWordImage", &M4Altar2::m_FlyWordImage);
    c.Field("m_FlyWordSprite", &M4Altar2::m_FlyWordSprite);
    c.Field("m_FlyTrans", &M4Altar2::m_FlyTrans);
    c.Field("m_LeftRightWord", &M4Altar2::m_LeftRightWord);
    c.Field("m_ProgressBar", &M4Altar2::m_ProgressBar);
    c.Field("m_TouchWordCount", &M4Altar2::m_TouchWordCount);
    c.Field("m_ErrorCount", &M4Altar2::m_ErrorCount);
    c.Field("m_WordTime", &M4Altar2::m_WordTime);
    c.Field("m_WordMoveMinTime", &M4Altar2::m_WordMoveMinTime);
    c.Field("m_WordMoveMaxTime", &M4Altar2::m_WordMoveMaxTime);
    c.Field("m_ChatId", &M4Altar2::m_ChatId);

    c.Field("m_Desk", &M4Altar2::m_Desk);
    c.Field("m_WriteAnim", &M4Altar2::m_WriteAnim);
    c.Field("m_PenTrans", &M4Altar2::m_PenTrans);
    c.Field("m_WriteWordImage", &M4Altar2::m_WriteWordImage);
    c.Field("m_WriteWordSprite", &M4Altar2::m_WriteWordSprite);
    c.Field("m_LetGoImage", &M4Altar2::m_LetGoImage);
    c.Field("m_GrabImage", &M4Altar2::m_GrabImage);
    c.Field("m_MoveHeadTimes", &M4Altar2::m_MoveHeadTimes);
    c.Field("m_Earthquake", &M4Altar2::m_Earthquake);
    c.Field("m_FUImage", &M4Altar2::m_FUImage);
    c.Field("m_FUMat", &M4Altar2::m_FUMat);
    c.Field("m_FUWordImage", &M4Altar2::m_FUWordImage);
    c.Field("m_ProgressUI", &M4Altar2::m_ProgressUI);
    c.Field("m_AdIconUI", &M4Altar2::m_AdIconUI);
    c.Field("m_AdIcon", &M4Altar2::m_AdIcon);
    c.Field("m_GlodCount", &M4Altar2::m_GlodCount);

    c.Field("m_Scene", &M4Altar2::m_Scene);
    c.Field("m_BlackenScene", &M4Altar2::m_BlackenScene);

    c.Field("m_Buddha", &M4Altar2::m_Buddha);
    c.Field("m_Answer1", &M4Altar2::m_Answer1);
    c.Field("m_Chat1Str", &M4Altar2::m_Chat1Str);
    c.Field("m_Chat2Str", &M4Altar2::m_Chat2Str);
    c.Field("m_UI", &M4Altar2::m_UI);
    c.Field("m_TitleUI", &M4Altar2::m_TitleUI);
    c.Field("m_LeftStr", &M4Altar2::m_LeftStr);
    c.Field("m_RightStr", &M4Altar2::m_RightStr);
    c.Field("m_PaperImage", &M4Altar2::m_PaperImage);
    c.Field("m_LeftPaperSprite", &M4Altar2::m_LeftPaperSprite);
    c.Field("m_RightPaperSprite", &M4Altar2::m_RightPaperSprite);
    c.Field("m_WordImage", &M4Altar2::m_WordImage);
    c.Field("m_WordSprite", &M4Altar2::m_WordSprite);
    c.Field("m_DeskTrans", &M4Altar2::m_DeskTrans);
    c.Field("m_BackImage", &M4Altar2::m_BackImage);
    c.Field("m_ChosenWords", &M4Altar2::m_ChosenWords);

    c.Method("SkipGame", &M4Altar2::SkipGame);
    c.Method("Test", &M4Altar2::Test);
    c.Method("Chat", &M4Altar2::Chat);
    c.Method("Btn_Answer", &M4Altar2::Btn_Answer);
    c.Method("Btn_Back", &M4Altar2::Btn_Back);
    c.Method("Btn_Paper", &M4Altar2::Btn_Paper);
}

// Notes where the let-go images, the talisman and its words stand before the finale moves them.
// ResetLook restores these values at the start of a run and Release sends the let-go images back,
// so they must be taken before either.
void M4Altar2::Init()
{
    MPanelBase::Init();
    m_LetgoInitPositon.clear();
    for (const Ref<Node>& free : m_LetGoImage)
        m_LetgoInitPositon.push_back(free->WorldPosition());
    m_FlyImageList.clear();
    m_IndexList.clear();
    m_TalismanAt = m_FUImage->AnchoredPosition();
    m_WordsSize = m_FUWordImage->SizeDelta();
}

// Puts back what an earlier run may have changed. Tweens on a node are killed before its position
// is set, because one still running would move it away again.
void M4Altar2::ResetLook()
{
    DropFlyingWords();
    DestroyEndingObjects();
    for (const Ref<Text>& written : m_WriteWordImage)
        written->SetText("");
    tween::Kill(m_FUImage);
    m_FUImage->SetAnchoredPosition(m_TalismanAt);
    m_FUWordImage->SetSizeDelta(m_WordsSize);
    if (m_FUMat)
        m_FUMat->AnimMatFireInit(0);
    m_PenTrans->SetAnchoredPosition({m_PenTrans->AnchoredPosition().x, 0});
    for (std::size_t i = 0; i < m_LetGoImage.size() && i < m_GrabImage.size(); ++i) {
        tween::Kill(m_LetGoImage[i]);
        m_LetGoImage[i]->SetActive(true);
        m_GrabImage[i]->SetActive(false);
        if (i < m_LetgoInitPositon.size())
            m_LetGoImage[i]->SetWorldPosition(m_LetgoInitPositon[i]);
    }
    for (const Ref<Node>& scene : m_Scene)
        scene->SetActive(false);
    for (const Ref<Image>& blacken : m_BlackenScene)
        blacken->SetAlpha(kBlackenAlpha);
}

void M4Altar2::Opened()
{
    MPanelBase::Opened();
    m_Hidden.emplace();
    if (GameDataMgr::IsDo(kGameOver)) {
        GetNode().SetActive(false);
        Window_End::OpenWindow();
        return;
    }
    StartRoutine(Finale());
}

void M4Altar2::Close()
{
    MPanelBase::Close();
    DropFlyingWords();
    DestroyEndingObjects();
    m_IsBeginGame = false;
    // The finale is left only for the title or for itself again, and neither wants the interface back.
    if (m_Hidden)
        m_Hidden->HandOver();
    m_Hidden.reset();
}

// Called from ResetLook, from Close and once the end window is up, so it may run with nothing left
// to destroy. Clearing the three handles afterwards keeps a second call from destroying the same
// object again.
void M4Altar2::DestroyEndingObjects()
{
    if (m_OutDoor)
        m_OutDoor->GetNode().Destroy();
    if (m_GameOverNecromancy)
        m_GameOverNecromancy->GetNode().Destroy();
    if (m_TVCG)
        m_TVCG->GetNode().Destroy();
    m_OutDoor = {};
    m_GameOverNecromancy = {};
    m_TVCG = {};
}

// The opening: her words before the first level, and the writer lifting the brush.
Routine M4Altar2::Finale()
{
    // The rooftop gives the interface back as it opens this room, which may be later in the frame.
    co_await NextFrame{};
    HideUI();
    ResetLook();
    m_Words = {};
    if (!m_TouchWordCount.empty())
        m_Words.hitsToWrite = m_TouchWordCount;
    // Gives a count for all five levels: a list of 3, 4 becomes 3, 4, 4, 4, 4, and a longer one is
    // cut.
    m_Words.hitsToWrite.resize(TalismanWords::kLevels, m_Words.hitsToWrite.empty() ? 5 : m_Words.hitsToWrite.back());
    m_IsGood = true;
    m_IsBeginGame = false;
    m_IndexList.clear();
    // From zero, the first Update in play takes the timer below zero, so a word flies at once
    // instead of after a full interval.
    timer = 0;

    for (const Ref<Node>& ad : m_AdIcon)
        ad->SetActive(!GameMgr::IsPay());
    for (const Ref<Node>& gold : m_GlodCount)
        gold->SetActive(GameMgr::IsPay());
    PlayBGM("WriteBgm");
    m_Desk->SetActive(true);
    ShowCandidates();
    ShowBars(100ms);
    ShowGameUI(false);
    m_Earthquake->PlayAnim();

    co_await SaidByTheFinale(At(m_ChatId, 0));
    co_await Animated(m_WriteAnim, kOpening);
    co_await Grip();
}

// Starts a level: the let-go images travel to the grab images and give way to them, the bars are
// emptied, and only then does m_IsBeginGame open play. The moves are not awaited but given a fixed
// 1.5 seconds. Each waits for its entry of m_MoveHeadTimes and then takes one second, so a delay
// of 0.3 ends at 1.3; delays up to 0.5 fit.
Routine M4Altar2::Grip()
{
    m_IsBeginGame = false;
    m_WriteAnim->AnimPause();
    for (std::size_t i = 0; i < m_LetGoImage.size() && i < m_GrabImage.size(); ++i) {
        const Ref<Node> free = m_LetGoImage[i];
        const Ref<Node> grip = m_GrabImage[i];
        tween::MoveWorld(free, grip->WorldPosition(), 1s)
            .SetEase(Ease::Linear)
            .SetDelay(Seconds(At(m_MoveHeadTimes, static_cast<int>(i))))
            .OnComplete({this, [free, grip] {
                             Vibrate();
                             free->SetActive(false);
                             grip->SetActive(true);
                         }});
    }
    co_await 1500ms;
    m_WriteAnim->AnimContinue();
    m_WriteAnim->PlayAnim(kWriting);
    m_Words.bars[0] = m_Words.bars[1] = 0;
    ShowBars(0s);
    ShowCandidates();
    ShowGameUI(true);
    m_IsBeginGame = true;
}

// The reverse of Grip, except that m_MoveHeadTimes now gives the length of the move and not a
// delay. Each let-go image takes over where its grab image stands, then travels home. The call
// does not wait for that and leaves the writer's animation paused, so callers add their own
// second.
void M4Altar2::Release()
{
    m_IsBeginGame = false;
    m_WriteAnim->AnimPause();
    for (std::size_t i = 0; i < m_LetGoImage.size() && i < m_GrabImage.size(); ++i) {
        const Ref<Node> free = m_LetGoImage[i];
        tween::Kill(free);
        free->SetActive(true);
        m_GrabImage[i]->SetActive(false);
        free->SetWorldPosition(m_GrabImage[i]->WorldPosition());
        const Vec3 home = At(m_LetgoInitPositon, static_cast<int>(i));
        tween::MoveWorld(free, {home.x, home.y, 0}, Seconds(At(m_MoveHeadTimes, static_cast<int>(i))))
            .SetEase(Ease::Linear);
    }
}

void M4Altar2::Update()
{
    MPanelBase::Update();
    if (!m_IsBeginGame || m_Words.level >= static_cast<int>(m_WordTime.size()))
        return;
    timer -= Clock::Delta().count();
    if (timer < 0) {
        timer = m_WordTime[static_cast<std::size_t>(m_Words.level)];
        LaunchWord();
    }
}

// Deals from a shuffled bag, so chance cannot keep a candidate away for long. In level 2 with an
// error count of 3, a refill is 2, 7 and three different words from 10 to 19, and each candidate
// comes once in those five launches. The count is held to 10 because there are only ten
// distractors to take from.
int M4Altar2::NextIndex()
{
    if (m_IndexList.empty()) {
        const int level = m_Words.level;
        m_IndexList = {level, level + TalismanWords::kSecond};
        std::vector<int> others;
        for (int word = 10; word < 20; ++word)
            others.push_back(word);
        Shuffle(others);
        const int errors = std::clamp(At(m_ErrorCount, level), 0, 10);
        m_IndexList.insert(m_IndexList.end(), others.begin(), others.begin() + errors);
        Shuffle(m_IndexList);
    }
    const int index = m_IndexList.front();
    m_IndexList.erase(m_IndexList.begin());
    return index;
}

void M4Altar2::LaunchWord()
{
    const int index = NextIndex();
    const Ref<Node> word = m_FlyWordImage->Clone(m_FlyTrans);
    // The list holds the words that can still be tapped; a word leaves it on a tap, at the end of
    // its crossing or when the level's words are dropped.
    m_FlyImageList.emplace_back(word, index);
    word->SetName(fmt::format("FlyWord{}", index));
    if (const Ref<Text> text = word->GetComponentInChildren<Text>(Search::IncludeInactive))
        text->SetText(Extension::ToLanguage(At(m_FlyWordSprite, index)));
    word->SetActive(true);
    word->SetLocalScale(Vec3(1));

    Vec2 start;
    Vec2 end;
    // Picks one of four sides, and the word ends on the opposite one. Entry spans are wider than
    // exit spans, so paths lean inwards: from y 800 a word may start at x 450 but ends between
    // -240 and 240.
    switch (Random::Range(0, 4)) {
    case 0:
        start = {static_cast<float>(Random::Range(-500, 500)), 800};
        end = {static_cast<float>(Random::Range(-240, 240)), -800};
        break;
    case 1:
        start = {static_cast<float>(Random::Range(-500, 500)), -800};
        end = {static_cast<float>(Random::Range(-240, 240)), 800};
        break;
    case 2:
        start = {-500, static_cast<float>(Random::Range(-800, 800))};
        end = {500, static_cast<float>(Random::Range(-340, 340))};
        break;
    default:
        start = {500, static_cast<float>(Random::Range(-800, 800))};
        end = {-500, static_cast<float>(Random::Range(-340, 340))};
        break;
    }
    word->SetAnchoredPosition(start);
    if (const Ref<Button> button = word->GetComponent<Button>())
        button->onClick.Add({this, [this, word, index] { Btn_TouchTriggerClick(word, index); }});

    const int level = m_Words.level;
    const Seconds crossing(Random::Range(At(m_WordMoveMinTime, level), At(m_WordMoveMaxTime, level)));
    tween::MoveAnchored(word, end, crossing).SetEase(Ease::Linear).OnComplete({this, [this, word] {
                                                                                   std::erase_if(
                                                                                       m_FlyImageList,
                                                                                       [word](const auto& flying) {
                                                                                           return flying.first == word;
                                                                                       });
                                                                                   word->Destroy();
                                                                               }});
}

std::vector<std::pair<Ref<Node>, int>> M4Altar2::FlyingWords() const
{
    return m_FlyImageList;
}

void M4Altar2::Btn_TouchTriggerClick(Ref<Node> word, int index)
{
    // A word counts once: a tapped word is on its way to a bar, or fading, and no longer flies.
    const auto flying = std::ranges::find_if(m_FlyImageList, [word](const auto& w) { return w.first == word; });
    if (flying == m_FlyImageList.end() || !m_IsBeginGame)
        return;
    m_FlyImageList.erase(flying);
    // The crossing has to stop here: left running, it would pull against the move to the bar, and
    // its end would destroy the word.
    tween::Kill(word);
    if (const Ref<Button> button = word->GetComponent<Button>())
        button->SetInteractable(false);

    const int level = m_Words.level;
    // In level 2, word 2 is candidate 0 and word 7 is candidate 1. Any other index gives -1, a
    // candidate of another level included, and empties the bars.
    const int candidate = index == level ? 0 : index == level + TalismanWords::kSecond ? 1 : -1;
    if (candidate >= 0) {
        PlayEffect("FU");
        const Ref<Node> slot = &m_LeftRightWord.at(static_cast<std::size_t>(candidate))->GetNode();
        Sequence(word)
            .Append(tween::Scale(word, 0.5f, 200ms))
            .Join(tween::MoveWorld(word, slot->WorldPosition(), 200ms))
            .AppendCallback({this, [this, word, index] {
                                 word->Destroy();
                                 // The word takes 200 ms to arrive, and another word or a skip may
                                 // have ended the level meanwhile. It then counts for nothing, nor
                                 // can it count in the next level, which opens at least 1.5
                                 // seconds later.
                                 if (!m_IsBeginGame)
                                     return;
                                 const TalismanWords::Outcome outcome = m_Words.TryMove(index);
                                 ShowBars(100ms);
                                 if (outcome == TalismanWords::Outcome::Written
                                     || outcome == TalismanWords::Outcome::Finished)
                                     EndLevel();
                             }});
        return;
    }
    PlayEffect("redghost");
    Sequence sequence(word);
    sequence.Append(tween::Scale(word, 1.5f, 200ms));
    if (const Ref<Text> text = word->GetComponentInChildren<Text>(Search::IncludeInactive))
        sequence.Append(tween::Fade(text, 0, 200ms));
    // The bars empty when the fade ends, 400 ms after the tap if the word has a text, so hits that
    // arrive in between are lost too.
    sequence.AppendCallback({this, [this, word] {
                                 word->Destroy();
                                 EmptyBars();
                             }});
}

void M4Altar2::EmptyBars()
{
    if (!m_IsBeginGame)
        return;
    m_Words.bars[0] = m_Words.bars[1] = 0;
    ShowBars(100ms);
}

void M4Altar2::ShowBars(Seconds time)
{
    for (int i = 0; i < 2 && i < static_cast<int>(m_ProgressBar.size()); ++i) {
        const Ref<Image> bar = m_ProgressBar[static_cast<std::size_t>(i)];
        const float fill = m_Words.Fill(i);
        tween::Kill(bar);
        if (time > 0s)
            tween::Fill(bar, fill, time);
        else
            bar->SetFillAmount(fill);
    }
}

void M4Altar2::ShowCandidates()
{
    const int level = std::min(m_Words.level, TalismanWords::kLevels - 1);
    for (int i = 0; i < 2 && i < static_cast<int>(m_LeftRightWord.size()); ++i)
        m_LeftRightWord[static_cast<std::size_t>(i)]->SetText(
            Extension::ToLanguage(At(m_FlyWordSprite, level + i * TalismanWords::kSecond)));
}

void M4Altar2::ShowGameUI(bool shown)
{
    for (const Ref<Node>& node : m_ProgressUI)
        node->SetActive(shown);
    for (const Ref<Node>& node : m_AdIconUI)
        node->SetActive(shown);
}

void M4Altar2::DropFlyingWords()
{
    // Walks the children and not m_FlyImageList, because tapped words have left the list while
    // they still shrink or fade. The template is spared, as LaunchWord clones it for the next
    // word.
    for (const Ref<Node>& child : m_FlyTrans ? m_FlyTrans->Children() : std::vector<Ref<Node>>{})
        if (child != m_FlyWordImage)
            child->Destroy();
    m_FlyImageList.clear();
}

void M4Altar2::EndLevel()
{
    // Needs a word already written, since back() on an empty list is undefined; both callers come
    // here just after a bar has been filled. Words 5 to 9 are second candidates, and m_IsGood is
    // not raised again until the next Finale.
    m_WriteIndex = m_Words.written.back();
    if (m_WriteIndex >= TalismanWords::kSecond)
        m_IsGood = false;
    ShowGameUI(false);
    m_IsBeginGame = false;
    DropFlyingWords();
    m_WriteAnim->AnimContinue();
    StartRoutine(WriteWord());
}

Routine M4Altar2::WriteWord()
{
    co_await Animated(m_WriteAnim, kWriteChosen);
    // m_Words has moved on by now, so level counts the words written. After the third it is 3: the
    // word goes to slot 2, the brush moves to y -165 and the chat is entry 3, with _1 added if a
    // second candidate has been written.
    const int level = m_Words.level;
    const Ref<Text> written = At(m_WriteWordImage, level - 1);
    written->SetText(Extension::ToLanguage(At(m_WriteWordSprite, m_WriteIndex)));
    written->SetAlpha(0);
    co_await tween::Fade(written, 1, 300ms);
    if (level < TalismanWords::kLevels) {
        co_await tween::MoveAnchoredY(m_PenTrans, static_cast<float>(level) * kPenStep, 500ms);
        Release();
        co_await 1s;
        co_await SaidByTheFinale(At(m_ChatId, level) + (m_IsGood ? "" : "_1"));
        ShowCandidates();
        co_await Grip();
    } else {
        co_await BurnTalisman();
    }
}

Routine M4Altar2::BurnTalisman()
{
    m_Earthquake->AnimStop();
    Release();
    co_await 1s;
    // Release has just paused this animator, so it must be continued before the final stroke can
    // play.
    m_WriteAnim->AnimContinue();
    m_WriteAnim->PlayAnim(kFinalStroke);
    co_await 1s;
    tween::MoveAnchored(m_FUImage, {-240, 360}, 1s);
    co_await 2s;
    const Vec2 size = m_FUWordImage->SizeDelta();
    // Not awaited, so the words shrink to no height while the fire burns; the ending waits for the
    // fire alone.
    tween::Resize(m_FUWordImage, {size.x, 0}, 2s);
    co_await Await([this](Action done) { m_FUMat ? m_FUMat->AnimMatFire(0, done) : done(); });
    co_await Ending();
}

// Shows the scenes, then the objects made for the ending, and last the film with her final words.
// CurtainIn is awaited before each new picture, so the change is hidden; GameTransition::Hide is
// not, so the next animation starts while the curtain lifts.
Routine M4Altar2::Ending()
{
    const bool good = m_IsGood;
    HideUI();
    PlayBGM("bgm4");
    // From here on the room opens onto the end window, and her last words are owed until they have been said.
    Window_Chat::OweChat(LastWords(good), ChatSaveType::ChatSaveNoSave);
    GameDataMgr::SaveDo(kGameOver, good ? kGoodEnd : kBadEnd);
    co_await CurtainIn(300ms);

    for (std::size_t i = 0; i < m_Scene.size(); ++i) {
        m_Scene[i]->SetActive(true);
        co_await CurtainOut(i == 0 ? 300ms : 500ms);
        co_await 1s;
        // The good ending fades the dark layer away and the bad one makes it solid, both from the
        // 0.45 set in ResetLook. A scene without a layer is just shown.
        if (i < m_BlackenScene.size())
            co_await tween::Fade(m_BlackenScene[i], good ? 0.f : 1.f, 2s);
        co_await 1s;
        co_await CurtainIn(1s);
    }

    const Ref<Node> outDoor = co_await CrateObject(kGameOver, "M4GameOver");
    m_OutDoor = outDoor ? outDoor->GetComponent<AnimatorBase>() : Ref<AnimatorBase>{};
    GameTransition::Hide({}, 300ms);
    co_await Animated(m_OutDoor, good ? 0 : 1);

    // m_WriteIndex is still the last word written. Word 4 is the first candidate of the last
    // level, so this scene belongs to a talisman spoiled in an earlier level but finished with a
    // first candidate; a last word of 9 goes straight on.
    if (!good && m_WriteIndex == TalismanWords::kLevels - 1) {
        co_await CurtainIn(300ms);
        m_GameOverNecromancy = co_await CrateAnim(kGameOver, "GameOverNecromancy");
        GameTransition::Hide({}, 300ms);
        co_await Played(m_GameOverNecromancy);
    }

    co_await CurtainIn(1s);
    const Ref<Node> tv = co_await CrateObject(kGameOver, "M4TVOver");
    m_TVCG = tv ? tv->GetComponent<M4TVOver>() : Ref<M4TVOver>{};
    if (m_TVCG && m_TVCG->m_BadObject)
        m_TVCG->m_BadObject->SetActive(!good);
    GameTransition::Hide({}, 500ms);
    AnalyticsGA::ChapterCompleted("4");

    // The film and the last words end in either order; the window waits for both.
    const auto ended = std::make_shared<int>(0);
    const Ref<AnimBase> film = tv ? tv->GetComponent<AnimBase>() : Ref<AnimBase>{};
    // A missing film counts as ended, or the loop below would wait for ever.
    if (film)
        film->PlayAnim({this, [ended] { ++*ended; }});
    else
        ++*ended;
    Window_Chat::StartChatNoSave(LastWords(good), {this, [ended](const ChatEndItem&) { ++*ended; }});
    while (*ended < 2)
        co_await NextFrame{};
    // The window covers the room, which then lets its pictures go, as when it opens onto the window.
    Window_End::OpenWindow({this, [this](Ref<Window_End>) {
                                DestroyEndingObjects();
                                GetNode().SetActive(false);
                            }});
}

void M4Altar2::SkipGame(int type)
{
    if (type != 0 && type != 1)
        return;
    PlayEffect("TouchButton");
    const int level = m_Words.level;
    Payment::ForSkip(kSkipCost, {this, [this, type, level] {
                                     // A skip paid for after its level ended writes nothing.
                                     if (!m_IsBeginGame || m_Words.level != level)
                                         return;
                                     // A skip fills the whole bar, so EndLevel follows without a
                                     // look at the outcome.
                                     m_Words.Skip(type);
                                     ShowBars(100ms);
                                     EndLevel();
                                 }});
}

void M4Altar2::Test()
{
    if (m_Buddha && m_Buddha->IsComplete())
        Chat();
}

// Chooses the paragraph by m_Answer1: 1 reads m_Chat2Str, 0 reads m_Chat1Str, and any other value
// gives one fixed line whatever the level. m_UI comes up only when the chat has ended. After the
// fifth word the level is 5, so it is held at 4 and the last papers stay.
void M4Altar2::Chat()
{
    const int level = std::min(m_Words.level, TalismanWords::kLevels - 1);
    const std::string paragraph = m_Answer1 == 1   ? At(m_Chat2Str, level)
                                  : m_Answer1 == 0 ? At(m_Chat1Str, level)
                                                   : std::string("C4_054");
    // The papers are laid out before she speaks, so that what she says is what lies there.
    ShowPapers(level);
    // Said again whenever the papers are opened, so a quit leaves it to them rather than owed without them.
    Window_Chat::StartChat(paragraph,
                           {this,
                            [this](const ChatEndItem&) {
                                if (m_UI)
                                    m_UI->SetActive(true);
                                ShowBars(0s);
                            }},
                           ChatSaveType::ChatSaveNoSave, ChatOwing::LeftToOpener);
}

void M4Altar2::ShowPapers(int level)
{
    if (m_TitleUI.size() >= 3) {
        m_TitleUI[0]->SetText(Extension::ToLanguage("T4_4_22"));
        m_TitleUI[1]->SetText(Extension::ToLanguage(At(m_LeftStr, level)));
        m_TitleUI[2]->SetText(Extension::ToLanguage(At(m_RightStr, level)));
    }
    // Picture 0 is left alone here, since Btn_Answer fills it with the chosen paper; 1 and 2 are
    // the left and right offers.
    if (m_PaperImage.size() >= 3 && !m_LeftPaperSprite.empty() && !m_RightPaperSprite.empty()) {
        m_PaperImage[1]->SetSprite(At(m_LeftPaperSprite, level));
        m_PaperImage[2]->SetSprite(At(m_RightPaperSprite, level));
    }
    if (m_WordImage && !m_WordSprite.empty())
        m_WordImage->SetSprite(At(m_WordSprite, level));
}

// Index 0 takes the left paper and any other the right. The desk slides to x 270 or -270, and the
// back image whose place equals index appears only after the slide.
void M4Altar2::Btn_Answer(int index)
{
    const int level = std::min(m_Words.level, TalismanWords::kLevels - 1);
    if (!m_PaperImage.empty() && !m_LeftPaperSprite.empty() && !m_RightPaperSprite.empty())
        m_PaperImage[0]->SetSprite(index != 0 ? At(m_RightPaperSprite, level) : At(m_LeftPaperSprite, level));
    for (std::size_t i = 0; i < m_ChosenWords.size(); ++i)
        m_ChosenWords[i]->SetActive(static_cast<int>(i) == (index != 0 ? 1 : 0));
    if (m_UI)
        m_UI->SetActive(false);
    if (!m_DeskTrans)
        return;
    tween::MoveAnchoredX(m_DeskTrans, index != 0 ? -270.f : 270.f, 500ms)
        .OnComplete({this, [this, index] {
                         for (std::size_t i = 0; i < m_BackImage.size(); ++i)
                             m_BackImage[i]->SetActive(static_cast<int>(i) == index);
                     }});
}

// Undoes the slide of Btn_Answer: the back images go at once, and m_UI returns only when the desk
// is at x 0 again.
void M4Altar2::Btn_Back(int)
{
    for (const Ref<Node>& back : m_BackImage)
        back->SetActive(false);
    if (!m_DeskTrans)
        return;
    tween::MoveAnchoredX(m_DeskTrans, 0, 1s).OnComplete({this, [this] {
                                                             if (m_UI)
                                                                 m_UI->SetActive(true);
                                                         }});
}

} // namespace lk
