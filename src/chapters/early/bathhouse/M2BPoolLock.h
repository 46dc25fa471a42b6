#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/operations/TextureBrush.h"

namespace lk {

class M2BPoolLock;
class Text;
struct Sprite;

// One subject of the talk at the pool: what may be said of it, and what each of those may be said about.
struct M2BPoolSVOInfo {
    static void Describe(Class<M2BPoolSVOInfo>& c);

    std::string m_SubjectKey;
    std::vector<std::string> m_PredicateKey;
    std::vector<std::vector<std::string>> m_AccusativeKey;
};

// A word button of the talk, or an option of the quiz.
class M2BChooseItem : public Component {
public:
    static void Describe(Class<M2BChooseItem>&) {}

    // Shows the title in the player's language (a title that is no text id as it stands), ready to be tapped.
    virtual void Init(int value, std::string title);
    void SetChoose(bool choose);
    void SetActive(bool active);
    const std::string& GetTitle() const { return m_Title; }
    int GetIndex() const { return m_Index; }

private:
    int m_Index = 0;
    std::string m_Title;
};

// A dirty bowl by the pool. On the pile it waits to be tapped; at the sink the sponge scrubs its dirt away, and once
// the finger lifts from a bowl that is all but clean it tells the lock.
class M2BPoolPlate : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    enum class DrawShape { Diamond, Circle };
    enum class PlateState {
        PlateStateNone,
        PlateStateMove,
        PlateStateTouch,
        PlateStateMoveRinse,
        PlateStateRinse,
        PlateStateClean,
    };

    static void Describe(Class<M2BPoolPlate>& c);

    void Init(M2BPoolLock& lock);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void SetSprite(std::shared_ptr<Sprite> sprite);

    PlateState State() const { return m_PlateState; }
    void SetState(PlateState state) { m_PlateState = state; }
    Ref<Node> TapArea() const;
    // How much of the dirt is left, 1 at first.
    float Dirt() const { return m_Brush ? m_Brush->Coverage() : 1; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::optional<Vec2> LocalPoint(Vec2 screen) const;
    void PlaceSponge(Vec2 screen) const;

    DrawShape m_DrawShape = DrawShape::Circle;
    float m_CompleteRate = 0.99f;
    Ref<Image> m_rawImage;
    Ref<Image> m_Plate;
    Ref<Image> m_moveItem;
    Ref<Image> m_TouchButton;
    int minX = -200;
    int minY = -200;
    int maxX = 200;
    int maxY = 200;
    int m_radiusX = 18;
    int m_radiusY = 18;

    std::optional<TextureBrush> m_Brush;
    bool m_isEnter = false;
    PlateState m_PlateState = PlateState::PlateStateNone;
    M2BPoolLock* m_M2BPoolLock = nullptr;
};

// The girl at the pool, scrubbing bowls. Build a question from her word buttons (who, what, about what) and she nods
// or shakes her head; after five, she asks five questions back, and all five must be right. Meanwhile the bowls keep
// coming: tap one to bring it to the sink and scrub it clean, for eight on the pile bring it down and the talk starts
// over.
class M2BPoolLock : public LockBase {
public:
    enum class AnswerState { AnswerStateChoose, AnswerStateChooseResult, AnswerStateAnswer, AnswerStateAnswerResult };
    // The control buttons.
    enum Control { TakeBack, Ask, AskMore, Back, StartAgain, HerTurn, Prompt, kControls };

    static void Describe(Class<M2BPoolLock>& c);

    static constexpr int m_ROW = 4;
    static constexpr int m_LIST = 3;
    static constexpr int kButtons = m_ROW * m_LIST;
    static constexpr int kPlaces = 5;

    void BtnTouchButton(int control);
    void Btn_TouchPlate(Ref<M2BPoolPlate> plate);
    void PlateStateClean(M2BPoolPlate& plate);
    void OnOpen() override;
    void LockOpen() override;
    void LockReset() override;

    // What the bot and the tests read.
    AnswerState State() const { return m_AnswerState; }
    const std::vector<int>& Chosen() const { return m_ChooseIndexList; }
    const std::vector<Ref<M2BChooseItem>>& Words() const { return m_M2BChooseItem; }
    const std::vector<Ref<Node>>& Controls() const { return m_Button; }
    const std::vector<M2BPoolSVOInfo>& WordTable() const { return m_M2BPoolSVOInfo; }
    bool IsRightQuestion(const std::vector<int>& buttons) const;
    bool IsAnswerOpen() const { return m_IsAnswer; }
    bool IsShowReligion() const { return m_IsShowReligion; }
    int QuizCount() const { return m_QuizCount; }
    int AskedCount() const { return m_AskedCount; }
    // The question on screen in the quiz, and the button that carries option `option` of it.
    int AskedQuestion() const;
    int RightOption(int question) const { return m_Key.at(question); }
    int ButtonOfOption(int option) const { return m_AskedPositButtonIndex.at(option); }
    const std::vector<int>& AskedRandomKey() const { return m_AskedRandomKey; }
    const std::vector<Ref<M2BPoolPlate>>& Pile() const { return m_M2BPoolPlateList; }
    bool IsCleanout() const { return m_IsCleanout; }
    bool IsGameOver() const { return m_IsGameOver; }
    bool IsDishesReady() const { return m_IsDishesReady; }
    Ref<M2BPoolPlate> PlateAtSink() const;

    // The side of the next bowl's offset from a draw of 0 or 1; -1 goes left, +1 right.
    int NextSide(int draw);

protected:
    void InitOnce() override;
    void RandomInit() override;
    Outcome Btn_TriggerClick(int button) override;
    bool IsWon() const override { return m_AllRight; }

private:
    static constexpr Seconds kFlight = 1s;
    static constexpr Seconds kToSink = 500ms;

    void StartTalk();
    void RedrawButtons();
    void RefreshControls();
    bool IsQuestionWhole() const;
    void ShowQuiz();
    Outcome Answer(int button);
    Routine Failed();
    void DrawQuiz();

    Routine Intro();
    void InitPlate();
    void AddPlate();
    Ref<M2BPoolPlate> NewPlate(Vec2 at);
    void AddShake(M2BPoolPlate& plate, int index);
    Routine PileFalls(Ref<M2BPoolPlate> plate);
    void ClearPlate();
    void StartStream();
    void StopStream();
    void StartTimer();

    // The talk
    std::vector<Ref<M2BChooseItem>> m_M2BChooseItem;
    std::vector<std::string> m_KeyArray;
    std::vector<std::string> m_CorrectKey;
    std::vector<M2BPoolSVOInfo> m_M2BPoolSVOInfo;
    std::vector<int> m_ChooseIndexList;
    std::vector<Ref<Node>> m_Button;
    Ref<Text> m_TitleText;
    AnswerState m_AnswerState = AnswerState::AnswerStateChoose;
    std::vector<std::string> m_AskedTitle;
    std::vector<int> m_AskedRandomKey;
    std::vector<int> m_AskedRightKey;
    std::vector<int> m_AskedPositIndex{0, 8, 5, 2, 10};
    std::vector<int> m_AskedPositButtonIndex;
    int m_QuizCount = 0;
    int m_QuizMaxCount = 5;
    int m_AskedCount = 0;
    int m_AskedMaxCount = kPlaces;
    std::vector<std::vector<std::string>> m_AskedCentent;
    std::vector<int> m_AskedKey;
    bool m_IsAnswer = false;

    // The dishes
    Ref<M2BPoolPlate> m_M2BPoolPlate;
    Ref<Node> m_PlateInitTrans;
    Ref<Node> m_PlateMoveTrans;
    Ref<Node> m_PlateRinseTrans;
    Ref<Node> m_SpongiaTrans;
    Ref<Node> m_BrokenTrans;
    std::shared_ptr<Sprite> m_BrokenSprite;
    int m_BrokenCount = 8;
    Vec2 m_SpongiaPosint{0};
    std::vector<Ref<M2BPoolPlate>> m_M2BPoolPlateList;
    Ref<Node> m_PlateParent;
    int m_AddPlateSpeed = 10;
    int m_LastDirection = -1;
    int m_DirectionCount = 0;
    bool m_IsCleanout = false;
    bool m_IsGameOver = false;
    bool m_FirstGame = false;
    Ref<Node> m_PlateUI;
    bool m_IsShowReligion = false;

    bool m_AllRight = false;
    bool m_IsDishesReady = false;
    bool m_IntroStarted = false;
    // The stream of bowls is waiting for the next one, and was stopped only by the pop closing.
    bool m_TimerOwed = false;
    bool m_StreamStopped = false;
};

} // namespace lk
