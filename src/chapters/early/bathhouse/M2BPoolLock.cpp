/*
 * Runs a talk and a pile of bowls side by side. In the talk, word buttons build questions, and
 * after enough of them the quiz can be answered; m_AnswerState says which part is on, and
 * RefreshControls shows the controls that fit it. The bowls begin once the intro is over: each one
 * that lands starts the timer for the next, until the pile is high enough to fall and both games
 * start over. A tapped bowl goes to the sink, is scrubbed there and reports back through
 * PlateStateClean, which frees the sink for another.
 */
#include "chapters/early/bathhouse/M2BPoolLock.h"

#include "core/dispatch/DelayCallAction.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "scene/TouchBlock.h"

#include <algorithm>

namespace lk {
namespace {

using Extension::ToLanguage;

constexpr const char* kTimer = "PurchaseFailed";
// What she says once the pile is set up, when the bowls begin.
constexpr const char* kIntro = "C2_026";
constexpr const char* kNod = "C2_065";
constexpr const char* kShake = "C2_066";
constexpr const char* kForgotten = "C2_027";
constexpr const char* kPileFalls = "C2_028";
// The line over a quiz with a wrong answer: "你有问题答错了", in the player's language.
constexpr const char* kWrongLine = "T2_8_27";
// This is a button number, not a place in the predicate list: predicates are on buttons 4 to 7, so
// 5 is a subject's second predicate.
constexpr int kHiddenSubjectPredicate = 5;

// Each value, from the last down, is swapped with one at or before its place; the i + 1 lets it
// also stay where it is. Lists of none or one are left alone.
template <class T>
void Shuffle(std::vector<T>& values)
{
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i)
        std::swap(values[i], values[Random::Range(0, i + 1)]);
}

} // namespace

void M2BPoolSVOInfo::Describe(Class<M2BPoolSVOInfo>& c)
{
    c.Field("m_SubjectKey", &M2BPoolSVOInfo::m_SubjectKey);
    c.Field("m_PredicateKey", &M2BPoolSVOInfo::m_PredicateKey);
    c.Field("m_AccusativeKey", &M2BPoolSVOInfo::m_AccusativeKey);
}

// Word buttons

void M2BChooseItem::Init(int value, std::string title)
{
    m_Index = value;
    m_Title = std::move(title);
    if (const Ref<Node> label = GetNode().Find("Text"))
        if (const Ref<Text> text = label->GetComponent<Text>())
            text->SetText(ToLanguage(m_Title));
    // The same buttons serve questions and quiz, so one greyed out earlier has to be made
    // pressable again.
    SetChoose(true);
    SetActive(true);
}

void M2BChooseItem::SetChoose(bool choose)
{
    if (const Ref<Button> button = GetComponent<Button>())
        button->SetInteractable(choose);
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetAlpha(choose ? 1 : 0.55f);
}

void M2BChooseItem::SetActive(bool active)
{
    GetNode().SetActive(active);
}

// Bowls

void M2BPoolPlate::Describe(Class<M2BPoolPlate>& c)
{
    c.Field("m_DrawShape", &M2BPoolPlate::m_DrawShape);
    c.Field("m_CompleteRate", &M2BPoolPlate::m_CompleteRate);
    c.Field("m_rawImage", &M2BPoolPlate::m_rawImage);
    c.Field("m_Plate", &M2BPoolPlate::m_Plate);
    c.Field("m_TouchButton", &M2BPoolPlate::m_TouchButton);
    c.Field("minX", &M2BPoolPlate::minX);
    c.Field("minY", &M2BPoolPlate::minY);
    c.Field("maxX", &M2BPoolPlate::maxX);
    c.Field("maxY", &M2BPoolPlate::maxY);
    c.Field("m_radiusX", &M2BPoolPlate::m_radiusX);
    c.Field("m_radiusY", &M2BPoolPlate::m_radiusY);
}

void M2BPoolPlate::Init(M2BPoolLock& lock)
{
    m_M2BPoolLock = &lock;
    if (const Ref<Node> sponge = lock.GetNode().Find("Plates/Sponge"))
        m_moveItem = sponge->GetComponent<Image>();
    // Each bowl scrubs a dirt of its own.
    if (!m_Brush && m_rawImage)
        m_Brush.emplace(TextureBrush::On(*m_rawImage, ScratchSheet::Mode::Erase, {m_radiusX, m_radiusY}));
}

Ref<Node> M2BPoolPlate::TapArea() const
{
    return m_TouchButton ? Ref<Node>(&m_TouchButton->GetNode()) : Ref<Node>();
}

void M2BPoolPlate::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (!m_Plate || !sprite)
        return;
    m_Plate->SetSprite(std::move(sprite));
    m_Plate->SetNativeSize();
    // The dirt layer belongs to the old picture and would otherwise lie over the new one.
    if (m_rawImage)
        m_rawImage->SetActive(false);
}

// Needs m_rawImage. Callers get here only with a brush, and Init makes a brush only where that
// image exists.
std::optional<Vec2> M2BPoolPlate::LocalPoint(Vec2 screen) const
{
    const Ref<Node> area(&m_rawImage->GetNode());
    return Canvas::Of(area)->ScreenToLocal(area, screen);
}

void M2BPoolPlate::PlaceSponge(Vec2 screen) const
{
    if (!m_moveItem)
        return;
    Node& sponge = m_moveItem->GetNode();
    const Ref<Node> parent = sponge.Parent();
    const std::optional<Vec2> point = Canvas::Of(parent)->ScreenToLocal(parent, screen);
    if (!point)
        return;
    // The sponge is held within the bowl's limits, while the brush follows the pointer itself,
    // even outside them.
    sponge.SetAnchoredPosition(glm::clamp(*point, Vec2(minX, minY), Vec2(maxX, maxY)));
}

void M2BPoolPlate::OnPointerDown(const PointerEvent& event)
{
    // Only a bowl that has arrived at the sink can be scrubbed. The other handlers go by
    // m_isEnter, which is set only past this test, so they can use the brush without asking for
    // it.
    if (m_PlateState != PlateState::PlateStateRinse || !m_moveItem || !m_Brush)
        return;
    m_moveItem->SetActive(true);
    if (const std::optional<Vec2> point = LocalPoint(event.position)) {
        using enum TextureBrush::Shape;
        m_Brush->Begin(*point, m_DrawShape == DrawShape::Circle ? Circle : Box);
    }
    m_isEnter = true;
    PlaceSponge(event.position);
}

void M2BPoolPlate::OnDrag(const PointerEvent& event)
{
    if (m_isEnter)
        PlaceSponge(event.position);
}

// The rubbing is done each frame from the pointer's present position; OnDrag only carries the
// sponge along.
void M2BPoolPlate::Update()
{
    if (!m_isEnter)
        return;
    if (const std::optional<Vec2> point = LocalPoint(Input::PointerPosition()))
        m_Brush->StrokeTo(*point);
}

// A bowl is judged as the finger lifts, however clean it got while it rubbed.
void M2BPoolPlate::OnPointerUp(const PointerEvent&)
{
    if (!m_isEnter)
        return;
    m_isEnter = false;
    m_Brush->End();
    // Coverage falls as the dirt is rubbed off: with m_CompleteRate at 0.9, less than 0.1 has to
    // be left. The state changes before the lock is told, so the bowl takes no more scrubbing
    // while it slides away.
    if (m_Brush->Coverage() < 1 - m_CompleteRate && m_M2BPoolLock) {
        m_PlateState = PlateState::PlateStateClean;
        m_M2BPoolLock->PlateStateClean(*this);
    }
}

// A bowl hidden in the middle of a rub may get no pointer-up, so the stroke is ended here, without
// judging the bowl.
void M2BPoolPlate::OnDisable()
{
    m_isEnter = false;
    if (m_Brush)
        m_Brush->End();
}

// The lock

void M2BPoolLock::Describe(Class<M2BPoolLock>& c)
{
    c.Field("m_M2BChooseItem", &M2BPoolLock::m_M2BChooseItem);
    c.Field("m_KeyArray", &M2BPoolLock::m_KeyArray);
    c.Field("m_CorrectKey", &M2BPoolLock::m_CorrectKey);
    c.Field("m_M2BPoolSVOInfo", &M2BPoolLock::m_M2BPoolSVOInfo);
    c.Field("m_Button", &M2BPoolLock::m_Button);
    c.Field("m_TitleText", &M2BPoolLock::m_TitleText);
    c.Field("m_AskedTitle", &M2BPoolLock::m_AskedTitle);
    c.Field("m_AskedPositIndex", &M2BPoolLock::m_AskedPositIndex);
    c.Field("m_QuizMaxCount", &M2BPoolLock::m_QuizMaxCount);
    c.Field("m_AskedMaxCount", &M2BPoolLock::m_AskedMaxCount);
    c.Field("m_AskedCentent", &M2BPoolLock::m_AskedCentent);
    c.Field("m_M2BPoolPlate", &M2BPoolLock::m_M2BPoolPlate);
    c.Field("m_PlateInitTrans", &M2BPoolLock::m_PlateInitTrans);
    c.Field("m_PlateMoveTrans", &M2BPoolLock::m_PlateMoveTrans);
    c.Field("m_PlateRinseTrans", &M2BPoolLock::m_PlateRinseTrans);
    c.Field("m_SpongiaTrans", &M2BPoolLock::m_SpongiaTrans);
    c.Field("m_BrokenTrans", &M2BPoolLock::m_BrokenTrans);
    c.Field("m_BrokenSprite", &M2BPoolLock::m_BrokenSprite);
    c.Field("m_BrokenCount", &M2BPoolLock::m_BrokenCount);
    c.Field("m_PlateParent", &M2BPoolLock::m_PlateParent);
    c.Field("m_AddPlateSpeed", &M2BPoolLock::m_AddPlateSpeed);
    c.Field("m_PlateUI", &M2BPoolLock::m_PlateUI);
    c.Method("BtnTouchButton", &M2BPoolLock::BtnTouchButton);
}

void M2BPoolLock::RandomInit()
{
    LockBase::RandomInit();
    // Drawn once and kept, as every lock's player key is; the talk does not read it.
    std::optional<Key> order = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
    // Only the length of a saved order is checked, not its values.
    if (!order || order->size() != kPlaces) {
        order = Key{0, 1, 2, 3, 4};
        Shuffle(*order);
        SaveKey("m_MyKey", *order);
    }
    m_MyKey = *order;
}

void M2BPoolLock::InitOnce()
{
    LockBase::InitOnce();
    // Read before StartTalk, which decides by it whether the button to the quiz is shown.
    m_IsAnswer = LoadValue("m_IsAnswer").value_or(0) == 1;
    StartTalk();
    if (m_SpongiaTrans)
        m_SpongiaPosint = m_SpongiaTrans->AnchoredPosition();
    m_M2BPoolPlateList.clear();
    DrawQuiz();
    // This bowl is only the pattern that NewPlate clones; each clone is switched on by itself.
    if (m_M2BPoolPlate)
        m_M2BPoolPlate->GetNode().SetActive(false);
    // The bowls and what she says of them wait for the pop to be opened, not for the room to be built.
    if (m_PlateUI)
        m_PlateUI->SetActive(false);
}

void M2BPoolLock::OnOpen()
{
    LockBase::OnOpen();
    if (IsSolved())
        return;
    if (!m_IsDishesReady) {
        // Opening the pop again while the intro still runs must not start a second one.
        if (!m_IntroStarted) {
            m_IntroStarted = true;
            StartRoutine(Intro());
        }
        return;
    }
    // The stream stops with the pop; it goes on where it was when the pop is opened again.
    if (m_TimerOwed)
        StartTimer();
}

Routine M2BPoolLock::Intro()
{
    {
        // The inner braces end this guard with the chat, so the HUD is back before the bowls are
        // set up.
        HiddenUI hud;
        co_await Chat(kIntro);
    }
    m_IntroStarted = false;
    m_IsDishesReady = true;
    InitPlate();
}

// The talk

void M2BPoolLock::StartTalk()
{
    // The right to answer and the drawn quiz are left alone, so a player who has earned the quiz
    // can go straight to it after a restart.
    m_AnswerState = AnswerState::AnswerStateChoose;
    m_ChooseIndexList.clear();
    m_QuizCount = 0;
    m_AskedCount = 0;
    RedrawButtons();
    RefreshControls();
}

void M2BPoolLock::RedrawButtons()
{
    for (const Ref<M2BChooseItem>& button : m_M2BChooseItem) {
        button->SetChoose(true);
        button->SetActive(false);
    }
    // The list holds button numbers: 0 to 3 are subjects, 4 to 7 predicates, 8 to 11 objects. {1,
    // 6} therefore means subject 1 with its predicate 2, and its objects go on the buttons from 8
    // up.
    const std::size_t chosen = m_ChooseIndexList.size();
    if (chosen < 4) {
        // Words already chosen stay in view but greyed out, while the next group is filled in
        // beside them.
        for (const int index : m_ChooseIndexList) {
            m_M2BChooseItem.at(index)->SetActive(true);
            m_M2BChooseItem.at(index)->SetChoose(false);
        }
        if (chosen == 0) {
            for (std::size_t s = 0; s < m_M2BPoolSVOInfo.size() && s < 4; ++s) {
                // The last subject is held back until the question that reveals it has been asked.
                if (s + 1 == m_M2BPoolSVOInfo.size() && !m_IsShowReligion)
                    continue;
                m_M2BChooseItem.at(s)->Init(static_cast<int>(s), m_M2BPoolSVOInfo[s].m_SubjectKey);
            }
        } else if (chosen == 1) {
            const M2BPoolSVOInfo& subject = m_M2BPoolSVOInfo.at(m_ChooseIndexList[0]);
            for (std::size_t p = 0; p < subject.m_PredicateKey.size() && p < 4; ++p)
                m_M2BChooseItem.at(4 + p)->Init(static_cast<int>(p), subject.m_PredicateKey[p]);
        } else if (chosen == 2) {
            const M2BPoolSVOInfo& subject = m_M2BPoolSVOInfo.at(m_ChooseIndexList[0]);
            const std::size_t predicate = m_ChooseIndexList[1] - 4;
            // A predicate without a list of objects brings up no new buttons; IsQuestionWhole
            // already accepts the question with two words.
            if (predicate < subject.m_AccusativeKey.size()) {
                const std::vector<std::string>& objects = subject.m_AccusativeKey[predicate];
                for (std::size_t o = 0; o < objects.size() && o < 4; ++o)
                    m_M2BChooseItem.at(8 + o)->Init(static_cast<int>(o), objects[o]);
            }
        }
    }
    std::string line;
    // The sentence uses a second text for each word, found under the button's title key with "_T"
    // added.
    for (const int index : m_ChooseIndexList)
        line += ToLanguage(m_M2BChooseItem.at(index)->GetTitle() + "_T");
    if (m_TitleText)
        m_TitleText->SetText(line);
}

// Three words always make a question; two do so only when the predicate has no objects to choose
// from.
bool M2BPoolLock::IsQuestionWhole() const
{
    if (m_ChooseIndexList.size() == 3)
        return true;
    if (m_ChooseIndexList.size() != 2)
        return false;
    const M2BPoolSVOInfo& subject = m_M2BPoolSVOInfo.at(m_ChooseIndexList[0]);
    const std::size_t predicate = m_ChooseIndexList[1] - 4;
    return predicate >= subject.m_AccusativeKey.size() || subject.m_AccusativeKey[predicate].empty();
}

void M2BPoolLock::RefreshControls()
{
    // Whatever a state does not name stays hidden. No state names StartAgain, so Failed has to
    // show it after the last refresh.
    std::vector<bool> shown(kControls, false);
    using enum AnswerState;
    switch (m_AnswerState) {
    case AnswerStateChoose:
        shown[TakeBack] = !m_ChooseIndexList.empty();
        shown[Ask] = IsQuestionWhole();
        shown[HerTurn] = m_IsAnswer;
        shown[Prompt] = m_ChooseIndexList.empty();
        break;
    case AnswerStateChooseResult:
        // With m_QuizMaxCount at 3, the first two replies offer another question and the third
        // offers the quiz instead.
        shown[AskMore] = m_QuizCount < m_QuizMaxCount;
        shown[HerTurn] = m_QuizCount >= m_QuizMaxCount;
        break;
    case AnswerStateAnswer:
        shown[Back] = m_AskedCount > 0;
        break;
    case AnswerStateAnswerResult:
        break;
    }
    for (std::size_t control = 0; control < m_Button.size() && control < shown.size(); ++control)
        m_Button[control]->SetActive(shown[control]);
}

bool M2BPoolLock::IsRightQuestion(const std::vector<int>& buttons) const
{
    // The codes are joined in the order the words were chosen, so the same words in another order
    // do not match.
    std::string code;
    for (const int button : buttons)
        code += m_KeyArray.at(button);
    return std::ranges::find(m_CorrectKey, code) != m_CorrectKey.end();
}

Outcome M2BPoolLock::Btn_TriggerClick(int button)
{
    if (button < 0 || button >= std::ssize(m_M2BChooseItem))
        return Outcome::Refused;
    // The first word pressed after the intro sets the bowls going, whatever comes of the press
    // itself. StartStream sets m_FirstGame, so this happens once until a reset or a fallen pile
    // clears it.
    if (!m_FirstGame && m_IsDishesReady)
        StartStream();
    Outcome outcome = Outcome::Refused;
    if (m_AnswerState == AnswerState::AnswerStateChoose && m_ChooseIndexList.size() < 3) {
        m_ChooseIndexList.push_back(button);
        RedrawButtons();
        outcome = Outcome::Moved;
    } else if (m_AnswerState == AnswerState::AnswerStateAnswer) {
        outcome = Answer(button);
    }
    RefreshControls();
    return outcome;
}

void M2BPoolLock::BtnTouchButton(int control)
{
    if (IsSolved())
        return;
    switch (control) {
    case TakeBack:
        if (!m_ChooseIndexList.empty())
            m_ChooseIndexList.pop_back();
        RedrawButtons();
        break;
    case Ask: {
        if (m_AnswerState != AnswerState::AnswerStateChoose || !IsQuestionWhole())
            return;
        ++m_QuizCount;
        StartChat(IsRightQuestion(m_ChooseIndexList) ? kNod : kShake);
        // Compared before the list is emptied below. The new subject appears the next time the
        // first row of words is drawn.
        if (m_ChooseIndexList == std::vector<int>{0, kHiddenSubjectPredicate})
            m_IsShowReligion = true;
        m_AnswerState = AnswerState::AnswerStateChooseResult;
        m_ChooseIndexList.clear();
        // Using up the questions earns the quiz for good: the flag is saved, and later visits
        // offer the quiz from the start.
        if (m_QuizCount >= m_QuizMaxCount && !m_IsAnswer) {
            m_IsAnswer = true;
            SaveValue("m_IsAnswer", 1);
        }
        break;
    }
    case AskMore:
        // With no questions left, this control falls through and acts as the one that opens the
        // quiz.
        if (m_QuizCount < m_QuizMaxCount) {
            m_AnswerState = AnswerState::AnswerStateChoose;
            RedrawButtons();
            break;
        }
        [[fallthrough]];
    case HerTurn:
        if (!m_IsAnswer)
            return;
        m_AnswerState = AnswerState::AnswerStateAnswer;
        ShowQuiz();
        break;
    case Back:
        if (m_AnswerState != AnswerState::AnswerStateAnswer || m_AskedCount < 1)
            return;
        // With two answers given, the count drops to 1, the answer at index 1 is cleared and its
        // question is asked again, its options in a new order.
        --m_AskedCount;
        m_AskedKey.at(m_AskedCount) = 0;
        ShowQuiz();
        break;
    case StartAgain:
        StartTalk();
        break;
    default:
        return;
    }
    RefreshControls();
}

// The quiz

void M2BPoolLock::DrawQuiz()
{
    m_AskedKey.assign(kPlaces, -1);
    const int questions = static_cast<int>(m_AskedTitle.size());
    std::optional<Key> places = GameDataMgr::GetIntArray(m_OperationName + "m_AskedRandomKey");
    // A saved quiz has to fit both the titles and the answers as they are now, or it is drawn
    // again.
    const bool fits = places && places->size() == kPlaces && std::ranges::all_of(*places, [&](int q) {
                          return q >= 0 && q < questions && q < std::ssize(m_Key);
                      });
    if (!fits) {
        // Questions 0, 1 and 2 are always asked, in the first, third and fifth places; two of the
        // other five go between them. If the shuffle begins 6, 3, the quiz is {0, 6, 1, 3, 2}.
        std::vector<int> drawn{3, 4, 5, 6, 7};
        Shuffle(drawn);
        places = Key{0, drawn[0], 1, drawn[1], 2};
        SaveKey("m_AskedRandomKey", *places);
    }
    m_AskedRandomKey = *places;
    m_AskedRightKey.clear();
    // m_Key is ordered by question and this list by place, so that it can be compared directly
    // with the answers given.
    for (const int question : m_AskedRandomKey)
        m_AskedRightKey.push_back(m_Key.at(question));
}

int M2BPoolLock::AskedQuestion() const
{
    // After the last answer the count equals kPlaces, so it is held to the last valid place.
    return m_AskedRandomKey.at(std::min(m_AskedCount, kPlaces - 1));
}

void M2BPoolLock::ShowQuiz()
{
    const int question = AskedQuestion();
    if (m_TitleText)
        m_TitleText->SetText(ToLanguage(m_AskedTitle.at(question)));
    // Entry i is the button that shows option i. If the shuffle gives {9, 4, 6}, option 0 is on
    // button 9 and option 1 on button 4.
    m_AskedPositButtonIndex = m_AskedPositIndex;
    Shuffle(m_AskedPositButtonIndex);
    for (const Ref<M2BChooseItem>& button : m_M2BChooseItem)
        button->SetActive(false);
    const std::vector<std::string>& options = m_AskedCentent.at(question);
    for (std::size_t option = 0; option < options.size() && option < m_AskedPositButtonIndex.size(); ++option)
        m_M2BChooseItem.at(m_AskedPositButtonIndex[option])->Init(static_cast<int>(option), options[option]);
}

Outcome M2BPoolLock::Answer(int button)
{
    // Turns the button back into its option through the shuffled list: button 4 in {9, 4, 6} is
    // option 1. A button outside the list counts as option 0.
    const auto at = std::ranges::find(m_AskedPositButtonIndex, button);
    m_AskedKey.at(m_AskedCount) =
        at == m_AskedPositButtonIndex.end() ? 0 : static_cast<int>(at - m_AskedPositButtonIndex.begin());
    ++m_AskedCount;
    if (m_AskedCount < m_AskedMaxCount) {
        ShowQuiz();
        return Outcome::Moved;
    }
    for (const Ref<M2BChooseItem>& word : m_M2BChooseItem)
        word->SetActive(false);
    m_AnswerState = AnswerState::AnswerStateAnswerResult;
    int right = 0;
    for (int place = 0; place < kPlaces; ++place)
        right += m_AskedKey[place] == m_AskedRightKey[place];
    if (right == kPlaces) {
        // The bowls are not stopped here; LockOpen does that.
        m_AllRight = true;
        return Outcome::Moved;
    }
    StopStream();
    // Keeps StartStream from sending another bowl when the talk begins again; LockReset clears it.
    m_StreamStopped = true;
    if (m_TitleText)
        m_TitleText->SetText(ToLanguage(kWrongLine));
    Move(Failed());
    return Outcome::Moved;
}

// Once read, her words are not said again, and the button to start over comes at once.
Routine M2BPoolLock::Failed()
{
    // The wait also puts the button after the refresh in Btn_TriggerClick, which would hide it
    // again.
    co_await Chat(kForgotten);
    if (StartAgain < std::ssize(m_Button))
        m_Button[StartAgain]->SetActive(true);
}

void M2BPoolLock::LockOpen()
{
    LockBase::LockOpen();
    // Taps on bowls are refused from here on.
    m_IsGameOver = true;
    StopStream();
    if (m_PlateUI)
        m_PlateUI->SetActive(false);
}

// Reset puts the talk and the bowls back to where the pile starts; a pile that was falling is picked up.
void M2BPoolLock::LockReset()
{
    LockBase::LockReset();
    if (IsSolved())
        return;
    m_IsGameOver = false;
    m_AllRight = false;
    m_IsShowReligion = false;
    StartTalk();
    // Before the intro is over there are no bowls, and ClearPlate would set up the first one too
    // early.
    if (m_IsDishesReady) {
        // The timer goes first, so that one left from the old pile cannot drop a bowl on the new
        // one.
        StopStream();
        m_FirstGame = false;
        m_StreamStopped = false;
        m_IsCleanout = false;
        ClearPlate();
    }
}

// The dishes

Ref<M2BPoolPlate> M2BPoolLock::NewPlate(Vec2 at)
{
    const Ref<Node> node = m_M2BPoolPlate->GetNode().Clone(m_PlateParent);
    node->SetLocalScale(Vec3(1));
    node->SetAnchoredPosition(at);
    node->SetActive(true);
    const Ref<M2BPoolPlate> plate = node->GetComponent<M2BPoolPlate>();
    plate->Init(*this);
    if (const Ref<Node> tap = plate->TapArea())
        if (const Ref<Button> button = tap->GetComponent<Button>())
            button->onClick.Add({this, [this, plate] { Btn_TouchPlate(plate); }});
    return plate;
}

void M2BPoolLock::InitPlate()
{
    if (!m_M2BPoolPlate || !m_PlateParent)
        return;
    if (m_PlateUI)
        m_PlateUI->SetActive(true);
    // The lowest bowl is put in place without a flight. If the quiz is already earned, the next
    // bowl follows at once, without waiting for a word to be pressed.
    m_M2BPoolPlateList.push_back(NewPlate(m_PlateMoveTrans->AnchoredPosition()));
    if (m_IsAnswer)
        AddPlate();
}

void M2BPoolLock::StartStream()
{
    m_FirstGame = true;
    if (!m_StreamStopped)
        AddPlate();
}

int M2BPoolLock::NextSide(int draw)
{
    int side = draw;
    // Each third repeat of the draw before it is turned to the other side, so the pile does not
    // lean one way for long. After a 1, with the count at 0, the draws 0, 0, 0, 0 give 0, 0, 0, 1.
    // A change of side does not clear the count, and the draw is remembered, not the side given.
    if (draw == m_LastDirection && ++m_DirectionCount >= 3) {
        m_DirectionCount = 0;
        side = 1 - draw;
    }
    m_LastDirection = draw;
    return side;
}

void M2BPoolLock::AddPlate()
{
    m_TimerOwed = false;
    if (IsSolved() || !m_M2BPoolPlate || !m_PlateParent)
        return;
    const Ref<M2BPoolPlate> plate = NewPlate(m_PlateInitTrans->AnchoredPosition());
    Vec2 target = m_PlateMoveTrans->AnchoredPosition();
    // On an empty pile the bowl goes to the foot. Otherwise it goes a little up and to one side of
    // the last one landed: from (100, 50), with 15 across, 30 up and side 0, to (85, 80).
    if (!m_M2BPoolPlateList.empty()) {
        const int across = Random::Range(10, 25);
        const int up = Random::Range(20, 40);
        const int side = NextSide(Random::Range(0, 2));
        target = m_M2BPoolPlateList.back()->GetNode().AnchoredPosition() + Vec2(side == 0 ? -across : across, up);
    }
    plate->SetState(M2BPoolPlate::PlateState::PlateStateMove);
    // The bowl joins the list only as it lands, so one in flight cannot be tapped and does not
    // count towards the height.
    tween::MoveAnchored(Ref<Node>(&plate->GetNode()), target, kFlight)
        .OnComplete({this, [this, plate] {
                         plate->SetState(M2BPoolPlate::PlateState::PlateStateTouch);
                         m_M2BPoolPlateList.push_back(plate);
                         // Once the lock is won a bowl still in the air only lands.
                         if (IsSolved())
                             return;
                         AddShake(*plate, static_cast<int>(m_M2BPoolPlateList.size()) - 1);
                         // With m_BrokenCount at 10, nine bowls in the pile still call for
                         // another, and the landing that makes ten brings it down.
                         if (std::ssize(m_M2BPoolPlateList) < m_BrokenCount)
                             StartTimer();
                         else
                             Move(PileFalls(plate));
                     }});
}

void M2BPoolLock::StartTimer()
{
    // Noted even if the timer cannot run now, so that OnOpen knows a bowl is due; AddPlate clears
    // it.
    m_TimerOwed = true;
    // Stopping the old timer first means that two never run side by side.
    StopRoutine(kTimer);
    // A bowl that lands after the pop has closed leaves the next one to its opening.
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(DelayCallAction::Delay(Seconds(m_AddPlateSpeed), {this, [this] { AddPlate(); }}), kTimer);
}

void M2BPoolLock::StopStream()
{
    m_TimerOwed = false;
    StopRoutine(kTimer);
}

void M2BPoolLock::AddShake(M2BPoolPlate& plate, int index)
{
    // The two lowest bowls stand still, and the sway grows with height: at index 10 it is 3 units
    // across and 1.5 degrees. It loops forever, so whoever moves the bowl later has to kill it
    // first.
    if (index < 2)
        return;
    const Ref<Node> node(&plate.GetNode());
    tween::MoveAnchoredX(node, node->AnchoredPosition().x + 0.3f * index, 100ms)
        .SetDelay(100ms)
        .SetLoops(kForever, LoopType::Yoyo);
    tween::RotateLocal(node, {0, 0, 0.15f * index}, 100ms).SetDelay(10ms).SetLoops(kForever, LoopType::Yoyo);
}

Routine M2BPoolLock::PileFalls(Ref<M2BPoolPlate> plate)
{
    // Keeps bowls from being tapped while the pile comes down.
    m_IsGameOver = true;
    co_await 1s;
    const Ref<Node> node(&plate->GetNode());
    // The sway would pull against the fall, and it may have left the bowl at an angle.
    tween::Kill(node);
    node->SetAngle(0);
    co_await tween::MoveAnchored(node, m_BrokenTrans->AnchoredPosition(), 500ms);
    plate->SetSprite(m_BrokenSprite);
    StopStream();
    co_await ChatNoSave(kPileFalls);
    m_IsGameOver = false;
    // The old pile stays in view until her line has been read; only then are the bowls cleared and
    // the talk begun again.
    ClearPlate();
    StartTalk();
    m_IsCleanout = false;
    m_FirstGame = false;
    m_IsShowReligion = false;
    // StartTalk drew the words while the extra subject could still be shown, so they are drawn
    // again now that its flag is cleared.
    RedrawButtons();
}

void M2BPoolLock::Btn_TouchPlate(Ref<M2BPoolPlate> plate)
{
    // m_IsCleanout stays set from this tap until the bowl is clean, so only one bowl is at the
    // sink at a time.
    if (m_IsCleanout || m_IsGameOver || IsSolved() || !plate)
        return;
    // A bowl in flight or already taken to the sink is not in the list, and a tap on it does
    // nothing.
    const auto onPile = std::ranges::find(m_M2BPoolPlateList, plate);
    if (onPile == m_M2BPoolPlateList.end())
        return;
    m_IsCleanout = true;
    m_M2BPoolPlateList.erase(onPile);
    const Ref<Node> node(&plate->GetNode());
    tween::Kill(node);
    node->SetAngle(0);
    // Last among its siblings, the bowl is drawn over the pile it crosses.
    node->SetAsLastSibling();
    plate->SetState(M2BPoolPlate::PlateState::PlateStateMoveRinse);
    if (const Ref<Node> tap = plate->TapArea())
        tap->SetActive(false);
    // The bowl can be scrubbed only from its arrival, when this callback changes its state.
    tween::MoveAnchored(node, m_PlateRinseTrans->AnchoredPosition(), kToSink)
        .OnComplete({this, [plate] { plate->SetState(M2BPoolPlate::PlateState::PlateStateRinse); }});
}

void M2BPoolLock::PlateStateClean(M2BPoolPlate& plate)
{
    // The sink is free at once, so another bowl can be tapped while this one still slides out.
    m_IsCleanout = false;
    if (m_SpongiaTrans)
        tween::MoveAnchored(m_SpongiaTrans, m_SpongiaPosint, 500ms);
    const Ref<Node> node(&plate.GetNode());
    tween::MoveAnchoredX(node, node->AnchoredPosition().x + 400, 500ms).OnComplete({this, [node] { node->Destroy(); }});
}

Ref<M2BPoolPlate> M2BPoolLock::PlateAtSink() const
{
    if (!m_PlateParent)
        return {};
    // The bowl left the list when it was tapped, so it is looked for among the nodes. The state
    // test passes over bowls on the pile, on their way or already clean.
    for (const Ref<Node>& child : m_PlateParent->Children()) {
        const Ref<M2BPoolPlate> plate = child->GetComponent<M2BPoolPlate>();
        if (plate && !child->IsBeingDestroyed() && plate->State() == M2BPoolPlate::PlateState::PlateStateRinse)
            return plate;
    }
    return {};
}

void M2BPoolLock::ClearPlate()
{
    for (const Ref<M2BPoolPlate>& plate : m_M2BPoolPlateList)
        tween::Kill(Ref<Node>(&plate->GetNode()));
    m_M2BPoolPlateList.clear();
    // The children include bowls in flight and at the sink, which the list does not have. Killing
    // the tween keeps a flying bowl from landing in the new list, and the loop runs over a copy
    // because destroying nodes may change the children.
    for (const Ref<Node>& child : std::vector(m_PlateParent->Children())) {
        tween::Kill(child);
        child->Destroy();
    }
    if (m_SpongiaTrans)
        m_SpongiaTrans->SetAnchoredPosition(m_SpongiaPosint);
    // The new pile is begun last, as the loop above would otherwise destroy its first bowl too.
    InitPlate();
}

} // namespace lk
