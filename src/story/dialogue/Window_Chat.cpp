/*
 * Plays dialogues from the game's tables in one window. A request follows the redirect rules of
 * its id, settles whether the dialogue is recorded, and opens the window, shows a tip or does
 * nothing. Play then sets up the paragraph, taps lead from line to line, and FinishParagraph goes
 * on to a follow-up, to the answers or to CloseChat. m_NowIndex is the line to show next, and the
 * flags for starting, typing and answering decide what a tap means. The list of owed dialogues
 * lives in the game's record, apart from the window, and SayOwedChat plays from it.
 */
#include "story/dialogue/Window_Chat.h"

#include "core/Log.h"
#include "core/extensions/SceneExtensions.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/Platform.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItemInfoPop.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <array>

namespace lk {

namespace {

constexpr Vec2 kCursorOffset{40, -10};
constexpr Seconds kShakeTime = 500ms;
// In the chapter's record: the dialogues that have begun and not yet ended, each as its id, and ":" and its save type
// when that is not the usual one, separated by commas.
constexpr std::string_view kOwedChat = "owedchat";
// How long a room stays at rest before an owed dialogue begins, so that its own come first.
constexpr Seconds kRestBeforeOwedChat = 1s;

const GameChatItem* FindParagraph(const std::string& id)
{
    return GameDataMgr::GameChat().GetConfig(id);
}

const ChatContentItem* FindLine(const std::string& id)
{
    return GameDataMgr::ChatContent().GetConfig(id);
}

// The tables leave a column unused with nothing or with a single character, such as "0".
bool IsGiven(const std::string& column)
{
    return Utf8::Length(column) > 1;
}

struct OwedChat {
    std::string id;
    ChatSaveType saveType = ChatSaveType::ChatSaveAuto;
};

// Reads the record afresh at each call, so there is no copy to keep in step. An entry without an
// id is skipped, and a save type past ChatSaveNoSave or below zero is read as ChatSaveAuto.
std::vector<OwedChat> OwedChats()
{
    std::vector<OwedChat> owed;
    for (const std::string& entry : Split(GameDataMgr::GetString(kOwedChat), ',')) {
        const std::vector<std::string> fields = Split(entry, ':');
        if (fields.empty() || fields[0].empty())
            continue;
        const int type = fields.size() > 1 ? ParseInt(fields[1]).value_or(0) : 0;
        const bool known = type >= 0 && type <= static_cast<int>(ChatSaveType::ChatSaveNoSave);
        owed.push_back({fields[0], known ? static_cast<ChatSaveType>(type) : ChatSaveType::ChatSaveAuto});
    }
    return owed;
}

void SaveOwedChats(const std::vector<OwedChat>& owed)
{
    // With nothing owed the key is removed rather than stored as an empty text.
    if (owed.empty())
        return GameDataMgr::DeleteData(kOwedChat);
    std::string text;
    for (const OwedChat& chat : owed) {
        text += text.empty() ? "" : ",";
        const int type = static_cast<int>(chat.saveType);
        // A usual dialogue c1 and a dialogue c2 whose save type has the number 2 become "c1,c2:2".
        text += chat.saveType == ChatSaveType::ChatSaveAuto ? chat.id : fmt::format("{}:{}", chat.id, type);
    }
    GameDataMgr::SaveDo(kOwedChat, text);
}

bool IsOwed(const std::string& id)
{
    return std::ranges::count(OwedChats(), id, &OwedChat::id) > 0;
}

// An id that is already owed keeps its place and the save type it was first given, and the record
// is not written again.
void Owe(const std::string& id, ChatSaveType saveType)
{
    std::vector<OwedChat> owed = OwedChats();
    if (std::ranges::count(owed, id, &OwedChat::id) == 0) {
        owed.push_back({id, saveType});
        SaveOwedChats(owed);
    }
}

// Ids that are not owed are passed over, and the record is written only if something was removed.
// An empty list is therefore a harmless request.
void Forgive(const std::vector<std::string>& ids)
{
    std::vector<OwedChat> owed = OwedChats();
    if (std::erase_if(owed, [&](const OwedChat& chat) { return std::ranges::count(ids, chat.id) > 0; }) > 0)
        SaveOwedChats(owed);
}

// The columns that go with the answers may be shorter than the list of answers. The index must not
// be negative.
std::string EntryOrEmpty(const auto& column, int index)
{
    return index < column.size() ? column[index] : std::string();
}

// `path` holds the paragraphs that led here, so that rules that go round in a circle come to an end.
std::string Redirect(const std::string& id, std::vector<std::string> path)
{
    const GameChatItem* paragraph = FindParagraph(id);
    // An unknown id comes back as it is. With the automatic save type it still counts as playable,
    // and Play then logs it and calls the caller back.
    if (!paragraph || std::ranges::count(path, id) > 0)
        return id;
    path.push_back(id);

    std::string candidate = id;
    // The rules are a ladder, read until one with conditions fails, and the last one met wins.
    // With "a:p2" and "a|b:p3", a alone leads to p2, a and b lead to p3, and b alone changes
    // nothing because the first rule already fails. The order in the table therefore matters.
    for (const std::string& rule : paragraph->conditionnextid()) {
        const std::vector<std::string> fields = Split(rule, ':');
        if (fields.size() == 1) {
            // A rule without a condition applies once this very paragraph is done. It is followed
            // at once, ahead of any candidate found so far.
            if (GameDataMgr::IsDo(id))
                return Redirect(rule, path);
        } else if (GameDataMgr::AreAllDone(fields[0], '|')) {
            candidate = Redirect(fields[1], path);
        } else {
            break;
        }
    }
    return candidate;
}

// The members are set in the order of their declaration, and `recording` is worked out from
// `paragraph`, so `paragraph` must stay first. The automatic save type thus asks the paragraph
// that the rules led to, not the id that was requested.
struct Request {
    Request(const std::string& id, ChatSaveType saveType)
        : paragraph(Window_Chat::GetNextChatId(id))
        , recording(saveType == ChatSaveType::ChatSaveAuto ? Window_Chat::GetIsSave(paragraph)
                                                           : saveType == ChatSaveType::ChatSaveSave)
    {
    }

    // A paragraph that is not recorded can play again and again. One that is recorded plays until
    // its id is marked as done.
    bool IsPlayable() const { return !paragraph.empty() && !(recording && Window_Chat::IsChat(paragraph)); }

    std::string paragraph;
    bool recording;
};

// An entry of overchoose is "line" or "line:next", and just the line matters here. An answer whose
// state is set takes its label from choosetext, or keeps its usual text if that line is missing.
// Without a line of its own it gets no label, and so no button.
std::optional<std::string> AnswerLabel(const GameChatItem& paragraph, int index)
{
    const bool toggled = GameDataMgr::IsDo(EntryOrEmpty(paragraph.choosstate(), index));
    const ChatContentItem* line = FindLine(Split(paragraph.overchoose(index), ':').front());
    const ChatContentItem* label = toggled ? FindLine(EntryOrEmpty(paragraph.choosetext(), index)) : line;
    if (!line || !label)
        LogError("Answer {} of the paragraph {} has no line", index, paragraph.id());
    if (!line)
        return std::nullopt;
    return GetText(label ? *label : *line);
}

// The stock remarks A001 to A008 belong to whoever the player is in that room.
std::optional<std::string> StandInSpeaker(std::string_view lineId)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRoles{{
        {"M4Room1", "Role02"},
        {"M4Rooftop", "Role02"},
        {"M4_ViewingRoom", "Role02"},
        {"M4_Mortuary", "Role02"},
        {"M4404BedroomWomen", "Role02"},
        {"M3_Bathroom", "Role03"},
        {"M3_LadiesRoom", "Role03"},
    }};

    const Ref<PanelBase> room = PanelMgr::openedPanelBase;
    // With the length fixed at four, comparing as text picks exactly the eight ids. Without that
    // test "A0011" would pass too, as it sorts between "A001" and "A008".
    if (!room || lineId.size() != 4 || lineId < "A001" || lineId > "A008")
        return std::nullopt;
    for (const auto& [roomName, role] : kRoles) {
        if (room->m_OperationName == roomName)
            return std::string(role);
    }
    return std::nullopt;
}

std::string LineText(const ChatContentItem& line)
{
    // These two quote the word that the wreath puzzle drew.
    if (line.id() != "A4_316" && line.id() != "A4_320")
        return GetText(line);
    const std::string word = fmt::format("T4_8_4_{}", GameDataMgr::GetInt("M4MWreathLockIndex"));
    // The word must go in before the text reaches TypedLine, which would take "{0}" for a pause of
    // no length and drop it. An index of 3 fetches the text T4_8_4_3.
    return ReplaceAll(GetText(line), "{0}", LanguageMgr::GetText(word));
}

} // namespace

void Window_Chat::Describe(Class<Window_Chat>& c)
{
    c.Field("m_ChatTopCanvas", &Window_Chat::m_ChatTopCanvas);
    c.Field("m_AnswerObj", &Window_Chat::m_AnswerObj);
    c.Field("answerMask", &Window_Chat::answerMask);
    c.Field("m_AnswerBtns", &Window_Chat::m_AnswerBtns);
    c.Field("m_AnswerTexts", &Window_Chat::m_AnswerTexts);
    c.Field("m_AnswerUnlockBtns", &Window_Chat::m_AnswerUnlockBtns);
    c.Field("m_BuyUnlockBtns", &Window_Chat::m_BuyUnlockBtns);
    c.Field("m_SelectedMark", &Window_Chat::m_SelectedMark);
    c.Field("m_BreakButton", &Window_Chat::m_BreakButton);
    c.Field("m_ChatSaveType", &Window_Chat::m_ChatSaveType);
    c.Field("m_LeftImage", &Window_Chat::m_LeftImage);
    c.Field("m_RightImage", &Window_Chat::m_RightImage);
    c.Field("m_ShadowImage", &Window_Chat::m_ShadowImage);
    c.Field("m_ChNameLeftText", &Window_Chat::m_ChNameLeftText);
    c.Field("m_ChNameRightText", &Window_Chat::m_ChNameRightText);
    c.Field("m_ChNameBgLeftTrans", &Window_Chat::m_ChNameBgLeftTrans);
    c.Field("m_ChNameBgRightTrans", &Window_Chat::m_ChNameBgRightTrans);
    c.Field("m_ContentText", &Window_Chat::m_ContentText);
    c.Field("m_TestContentText", &Window_Chat::m_TestContentText);
    c.Field("m_CursorTrans", &Window_Chat::m_CursorTrans);
    c.Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed);
    c.Field("m_MainRoleID", &Window_Chat::m_MainRoleID);
    c.Method("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
    c.Method("Btn_Answer", &Window_Chat::Btn_Answer);
    c.Method("Btn_BreakChat", &Window_Chat::Btn_BreakChat);
    c.Method("ChatClose", &Window_Chat::ChatClose);
    c.Method("TouchLockButton", &Window_Chat::TouchLockButton);
    // The registered name differs from the method's own here: a call to ChatPrefabOver shows the
    // next line.
    c.Method("ChatPrefabOver", &Window_Chat::SetContentText);
}

// Requests

void Window_Chat::StartChat(std::string id, ChatCallback finished, ChatSaveType saveType, ChatOwing owing)
{
    Begin(std::move(id), std::move(finished), saveType, owing == ChatOwing::Owed ? Start::Owed : Start::LeftToOpener);
}

// If nothing can be played, `finished` is not called, whether or not a tip is shown. A caller that
// must go on in either case uses StartChatThen.
void Window_Chat::Begin(std::string id, ChatCallback finished, ChatSaveType saveType, Start start)
{
    const Request request(id, saveType);
    if (request.IsPlayable()) {
        // A follow-up is owed as part of the dialogue that it follows.
        std::optional<std::string> owedAs;
        if (start == Start::Owed) {
            // Owed under the id that was asked for, not the paragraph it led to, so the rules are
            // applied afresh when SayOwedChat starts it again.
            Owe(id, saveType);
            owedAs = id;
        } else if (start == Start::LeftToOpener) {
            // Empty is not the same as absent. Play takes an absent value for a follow-up and
            // would leave the former speakers standing.
            owedAs = "";
        }
        OpenWindow(Unowned(
            [=](Ref<Window_Chat> window) { window->Play(request.paragraph, finished, request.recording, owedAs); }));
    } else if (const std::string tips = GetTipsText(request.paragraph); !tips.empty()) {
        ShowTop(tips);
    }
}

bool Window_Chat::IsRoomAtRest()
{
    const Ref<Window_Chat> window = GetWindow();
    return PanelMgr::openedPanelBase && !PanelMgr::IsSwitching() && !UITransition::IsPlay() && !GameTransition::IsPlay()
           && GameBase::CanTouch() && !PopMgr::IsHavePop() && !(window && window->isOpen)
           && !(Bag::Instance && Bag::Instance->ItemInfoPop()->IsOpen());
}

// Looks twice, before and after the rest, and starts over if something has begun in between. It
// also returns when the mission changes, so the caller has to compare the mission before it acts.
Routine Window_Chat::AwaitRoomAtRest(std::function<bool()> alsoWanted)
{
    const Ref<MissionBase> mission = MissionMgr::NowMission;
    const auto atRest = [&] { return IsRoomAtRest() && alsoWanted(); };
    for (bool rested = false; !rested && MissionMgr::NowMission == mission;) {
        co_await Until{[&] { return atRest() || MissionMgr::NowMission != mission; }};
        if (MissionMgr::NowMission == mission) {
            co_await kRestBeforeOwedChat;
            rested = atRest();
        }
    }
}

Routine Window_Chat::SayOwedChat()
{
    const Ref<MissionBase> mission = MissionMgr::NowMission;
    // One after another; those said meanwhile are not said again.
    for (const OwedChat& owed : OwedChats()) {
        co_await AwaitRoomAtRest([] { return true; });
        if (MissionMgr::NowMission != mission)
            co_return;
        // The loop runs over a copy of the list taken at the start, so the record is asked again
        // after each wait.
        if (!IsOwed(owed.id))
            continue;
        // StartChat does not wait for the dialogue to end; the open window is what holds up the
        // next round. A dialogue that can no longer play, such as a recorded one already done, is
        // struck off, or it would stay owed and be tried again at each call.
        if (WillPlay(owed.id, owed.saveType))
            StartChat(owed.id, {}, owed.saveType);
        else
            Forgive({owed.id});
    }
}

void Window_Chat::OweChat(const std::string& id, ChatSaveType saveType)
{
    Owe(id, saveType);
}

bool Window_Chat::HasOwedChat()
{
    return !OwedChats().empty();
}

bool Window_Chat::IsOwedChat(const std::string& id)
{
    return IsOwed(id);
}

void Window_Chat::StartChatNoSave(std::string id, ChatCallback finished)
{
    StartChat(std::move(id), std::move(finished), ChatSaveType::ChatSaveNoSave);
}

// `then` runs in both cases: after the dialogue, or at once with an empty result. When nothing
// will play, the paragraph's tip is not shown either, since StartChat is not reached.
void Window_Chat::StartChatThen(std::string id, ChatCallback then, ChatSaveType saveType)
{
    if (WillPlay(id, saveType))
        StartChat(std::move(id), std::move(then), saveType);
    else
        then({});
}

bool Window_Chat::WillPlay(const std::string& id, ChatSaveType saveType)
{
    return Request(id, saveType).IsPlayable();
}

// CloseChat marks the ids of a recorded dialogue as done, which is what this looks up.
bool Window_Chat::IsChat(const std::string& id)
{
    return GameDataMgr::IsDo(id);
}

std::string Window_Chat::GetNextChatId(const std::string& id)
{
    return Redirect(id, {});
}

// An unknown paragraph counts as one that is not recorded.
bool Window_Chat::GetIsSave(const std::string& id)
{
    const GameChatItem* paragraph = FindParagraph(id);
    return paragraph && paragraph->issave() == 1;
}

std::string Window_Chat::GetTipsText(const std::string& id)
{
    const GameChatItem* paragraph = FindParagraph(id);
    return paragraph ? paragraph->tipstext() : std::string();
}

// The window

void Window_Chat::OpenWindow(Callback<Ref<Window_Chat>> opened)
{
    WindowManager::OpenWindow<Window_Chat>(std::move(opened));
}

Ref<Window_Chat> Window_Chat::GetWindow()
{
    return WindowManager::FindWindow<Window_Chat>();
}

void Window_Chat::HideWindow()
{
    if (const Ref<Window_Chat> window = GetWindow()) {
        // Must come before Close, which empties m_OwedAs. The dialogue would otherwise stay in the
        // record and be said again. Callers waiting for its end are dropped without a call.
        window->ForgiveOwed();
        window->Close();
    }
}

void Window_Chat::Init()
{
    WindowBase::Init();
    m_Left = ChatSide({m_LeftImage, m_ChNameBgLeftTrans, m_ChNameLeftText, false});
    m_Right = ChatSide({m_RightImage, m_ChNameBgRightTrans, m_ChNameRightText, true});
    // Nothing shows before the first line has been set.
    m_ChatTopCanvas->SetActive(false);
}

// Calls nobody back and saves nothing, so whoever needs the callbacks takes them out beforehand.
// Emptying m_OwedAs does not touch the record: what has not been forgiven by then stays owed.
void Window_Chat::Close()
{
    Log::i("===ChatClose");
    Interrupt();
    m_FinishedCallBack = nullptr;
    m_Replaced.clear();
    m_OwedAs.clear();
    m_SaveChatIDs.clear();
    m_ChatTopCanvas->SetActive(false);
    m_ContentText->SetText({});
    m_Left.Clear();
    m_Right.Clear();
    WindowBase::Close();
}

// Stops whatever the paragraph was in the middle of.
void Window_Chat::Interrupt()
{
    StopAllRoutines();
    m_Pause.Kill();
    m_Typing.Kill();
    // A stopped ShowFirstLine does not get to its last step. If m_IsStarting were not reset here,
    // taps would go on being ignored.
    m_IsStarting = m_IsTypeWord = false;
    m_CursorTrans->SetActive(false);
    HideAnswers();
}

// Paragraphs

void Window_Chat::Play(const std::string& id, ChatCallback finished, bool recording,
                       const std::optional<std::string>& owedAs)
{
    // Has to run while m_ParagraphId and m_FinishedCallBack still belong to the dialogue on
    // screen; both are overwritten below.
    KeepReplacedCaller();
    // A dialogue that this one replaces stays owed until this one ends.
    if (owedAs && !owedAs->empty())
        m_OwedAs.push_back(*owedAs);
    const GameChatItem* paragraph = FindParagraph(id);
    if (!paragraph || paragraph->chatids().empty()) {
        LogWarning("=====没有对话ID=====:{}", id);
        ForgiveOwed();
        // Taken out now because Close clears the list. The paragraph has nothing to show, yet its
        // caller and those it replaced still hear that it ended.
        std::vector replaced = std::move(m_Replaced);
        Close();
        finished({});
        CallBackReplaced(std::move(replaced));
        return;
    }

    Interrupt();
    // A follow-up goes on with the speakers of the dialogue that it follows; any other dialogue is a new scene, even
    // when it breaks in on one, and its speakers come on as they speak, so that a voice with no speaker shows no face.
    if (owedAs) {
        m_Left.Clear();
        m_Right.Clear();
    }
    SetActive(true);
    m_FinishedCallBack = std::move(finished);
    m_ParagraphId = id;
    m_TextsId.assign(paragraph->chatids().begin(), paragraph->chatids().end());
    m_NowIndex = 0;
    m_IsSave = recording;
    if (Platform::IsDebug())
        m_BreakButton->SetActive(m_TextsId.size() > 1);
    // Comes after Interrupt, which would stop this routine along with the others.
    StartRoutine(ShowFirstLine());
}

// The box appears with its first speaker and line already in it. The tap that began the dialogue is not taken for
// one that skips its first line.
Routine Window_Chat::ShowFirstLine()
{
    m_IsStarting = true;
    SetContentText();
    // The name comes with the box, where a change of speaker later lets it grow.
    for (const Ref<Node>& plate : {m_ChNameBgLeftTrans, m_ChNameBgRightTrans})
        tween::Complete(plate);
    m_ChatTopCanvas->SetActive(true);
    co_await NextFrame{};
    m_IsStarting = false;
}

void Window_Chat::Btn_ContentClick()
{
    // While answers are on offer, a tap on the text does nothing and the dialogue goes on through
    // Btn_Answer.
    if (m_IsStarting || m_IsShowAnswer)
        return;
    SoundManager::ClickEffect();
    m_CursorTrans->SetActive(false);

    // A tap first completes a line still being typed, and the next one moves on. Of three lines,
    // the first leaves m_NowIndex at 1 and the last at 3, where the tap finishes the paragraph. A
    // line missing from the table ends the dialogue as if it were over.
    if (m_IsTypeWord)
        ShowTextComplete();
    else if (m_NowIndex >= m_TextsId.size())
        FinishParagraph();
    else if (const ChatContentItem* line = FindLine(m_TextsId[m_NowIndex]); !line)
        ChatClose();
    else if (line->delaytime() > 0)
        ShowLineAfterPause(*line);
    else
        SetContentText();
}

void Window_Chat::ShowLineAfterPause(const ChatContentItem& line)
{
    SetActive(false);
    if (IsGiven(line.soundname()))
        SoundManager::PlayEffect(line.soundname());
    // Kept in m_Pause so that Interrupt can cancel it. Otherwise the line could still turn up
    // after the window had closed or gone on to another paragraph.
    m_Pause = Sequence(this).AppendInterval(Seconds(line.delaytime())).OnComplete({this, [this] {
                                                                                       SetActive(true);
                                                                                       SetContentText();
                                                                                   }});
}

void Window_Chat::Btn_BreakChat()
{
    if (m_IsTypeWord)
        ShowTextComplete();
    Interrupt();
    // FinishParagraph may leave the window open when a follow-up has nothing to play. With the
    // index past the end, the next tap then finishes instead of showing a skipped line.
    m_NowIndex = m_TextsId.size();
    FinishParagraph();
}

// A follow-up comes before answers, and answers before closing. If none of the answers has a
// label, m_IsShowAnswer stays false and the dialogue closes, so the player is not left with an
// empty choice.
void Window_Chat::FinishParagraph()
{
    const GameChatItem* paragraph = FindParagraph(m_ParagraphId);
    if (paragraph && IsGiven(paragraph->breakid())) {
        FollowUp(paragraph->breakid());
        return;
    }
    if (paragraph)
        ShowAnswers(*paragraph);
    if (!m_IsShowAnswer)
        ChatClose();
}

// If there turns out to be nothing to play, the last line stays and the next tap ends the dialogue.
void Window_Chat::FollowUp(std::string id)
{
    HideAnswers();
    // Marks the callback as passed on. With the id still set, KeepReplacedCaller would store the
    // callback as that of a replaced dialogue, and it would be called twice at the end.
    m_ParagraphId.clear();
    // The callback is copied, not moved: if nothing plays, the window still needs it for the tap
    // that ends the dialogue.
    Begin(std::move(id), m_FinishedCallBack, m_ChatSaveType, Start::FollowUp);
}

void Window_Chat::ChatClose()
{
    CloseChat({});
}

void Window_Chat::CloseChat(ChatEndItem end)
{
    m_SaveChatIDs.push_back(m_ParagraphId);
    // The paragraph played last decides for the whole list, which also holds the paragraphs and
    // answers collected on the way through Btn_Answer.
    if (m_IsSave) {
        for (const std::string& id : m_SaveChatIDs) {
            Log::i("保存对话" + id);
            GameDataMgr::SaveDo(id);
        }
    }
    // Done before the callbacks, so that they no longer find this dialogue among the owed ones.
    ForgiveOwed();

    end.ChatId = m_ParagraphId;
    end.IsLast = true;
    // Closed first, so that the callback may start the next dialogue.
    const ChatCallback finished = m_FinishedCallBack;
    // Close would clear this list as well. Its callers are told after the dialogue's own caller,
    // in the order in which they were replaced.
    std::vector replaced = std::move(m_Replaced);
    Close();
    finished(end);
    CallBackReplaced(std::move(replaced));
    GameDataMgr::TaskData().ShowTaskTips();
}

void Window_Chat::ForgiveOwed()
{
    // The list is emptied as it is handed over, so a second call has nothing left to forgive.
    Forgive(std::exchange(m_OwedAs, {}));
}

// A follow-up passes the callback on with no paragraph on screen, and is no replacement.
void Window_Chat::KeepReplacedCaller()
{
    // Both are tested because Close drops the callback but leaves the id: a closed dialogue has
    // nobody left to call.
    if (!m_ParagraphId.empty() && m_FinishedCallBack)
        m_Replaced.emplace_back(m_ParagraphId, std::exchange(m_FinishedCallBack, {}));
}

// A replaced dialogue ended with nothing more to show, and no answer.
void Window_Chat::CallBackReplaced(std::vector<std::pair<std::string, ChatCallback>> replaced) const
{
    // Works on a list of its own, since a callback may start another dialogue and so change
    // m_Replaced.
    for (const auto& [paragraph, callback] : replaced)
        callback({.ChatId = paragraph});
}

// Answers

void Window_Chat::ShowAnswers(const GameChatItem& paragraph)
{
    const int buttons = static_cast<int>(m_AnswerBtns.size());
    if (paragraph.overchoose_size() > buttons)
        LogError("The paragraph {} has more than {} answers", paragraph.id(), buttons);

    for (int i = 0; i < buttons; ++i) {
        // An answer without a label leaves its button hidden, and the later ones do not move up.
        // The index of a button is thereby also the index of its answer, which Btn_Answer relies
        // on. Answers beyond the last button are not shown.
        const auto label = i < paragraph.overchoose_size() ? AnswerLabel(paragraph, i) : std::nullopt;
        m_AnswerBtns[i]->SetActive(label.has_value());
        m_AnswerTexts.at(i)->SetText(label.value_or(""));
        m_IsShowAnswer |= label.has_value();
    }
    ExtendMethods::ToggleVisible(m_AnswerUnlockBtns, false);
    ExtendMethods::ToggleVisible(m_BuyUnlockBtns, false);
    m_SelectedMark->SetActive(false);
    m_AnswerObj->SetActive(m_IsShowAnswer);
    answerMask->SetActive(m_IsShowAnswer);
}

void Window_Chat::HideAnswers()
{
    m_IsShowAnswer = false;
    m_AnswerObj->SetActive(false);
    answerMask->SetActive(false);
}

bool Window_Chat::IsOnOffer(int answer) const
{
    // HideAnswers hides the group and leaves each button's own state alone, so the flag has to be
    // tested as well.
    return m_IsShowAnswer && m_AnswerBtns.at(answer)->IsActive();
}

void Window_Chat::Btn_Answer(int index)
{
    Log::i("==Btn_Answer");
    SoundManager::ClickEffect();
    if (!IsOnOffer(index)) {
        Log::i("未解锁====");
        return;
    }

    // The paragraph exists, as answers come on offer only after FinishParagraph has found it. Play
    // and FollowUp both hide the answers before they change m_ParagraphId.
    const GameChatItem& paragraph = *FindParagraph(m_ParagraphId);
    const std::vector<std::string> answer = Split(paragraph.overchoose(index), ':');
    // The paragraph is noted here because FollowUp clears its id; CloseChat saves the collected
    // ids at the end. The answer "L1:P2" notes L1 and goes on with P2, while "L1" alone ends the
    // dialogue with L1 as the result.
    m_SaveChatIDs.push_back(m_ParagraphId);
    m_SaveChatIDs.push_back(answer[0]);
    if (answer.size() > 1 && !answer[1].empty()) {
        FollowUp(answer[1]);
        return;
    }

    if (const std::string state = EntryOrEmpty(paragraph.choosstate(), index); !state.empty())
        GameDataMgr::SaveDo(state, GameDataMgr::IsDo(state) ? "0" : "1");
    CloseChat({.AnswerID = answer[0], .AnswerIndex = index});
}

void Window_Chat::TouchLockButton()
{
    if (m_IsShowAnswer)
        m_SelectedMark->SetActive(true);
    else
        Log::i("==TouchLockButton");
}

// Lines

void Window_Chat::SetContentText()
{
    Log::i(fmt::format("==SetContentTextm_NowIndex{}leght{}", m_NowIndex, m_TextsId.size()));
    // m_NowIndex must be below the number of lines. Play turns away a paragraph without lines, and
    // Btn_ContentClick checks before it calls.
    const std::string& id = m_TextsId.at(m_NowIndex);
    Log::i("=====对话子ID=====:" + id);
    const ChatContentItem* line = FindLine(id);
    // The index has not moved yet, so the next tap meets the same missing line and closes the
    // dialogue.
    if (!line) {
        LogWarning("=====没有对话分类ID=====:{}", id);
        return;
    }

    ShowSpeaker(*line);
    m_Line = TypedLine(LineText(*line), m_PerWordSpeed);
    // Holds the whole line from the start, which lets PlaceCursor measure where its last character
    // stands.
    m_TestContentText->SetText(m_Line.Text());
    m_ContentText->SetText(m_Line.TextAt(0s));
    // The text is made again only when another character appears: the typing goes on through the pauses.
    const auto type = [this, shown = m_Line.CountAt(0s)](float progress) mutable {
        const Seconds time = m_Line.Duration() * progress;
        if (const std::size_t count = m_Line.CountAt(time); std::exchange(shown, count) != count)
            m_ContentText->SetText(m_Line.TextAt(time));
    };
    m_Typing.Kill();
    m_Typing = tween::Drive(this, m_Line.Duration(), [type] { return type; });
    // Progress is turned into time by multiplying with the duration, so any other ease would
    // stretch some pauses and shorten others.
    m_Typing.SetEase(Ease::Linear).OnComplete({this, &Window_Chat::ShowTextComplete});
    ++m_NowIndex;
    m_IsTypeWord = true;

    if (line->shake() > 0)
        GameRoot::Instance->DoShake(kShakeTime);
    // A line with a delay made its sound when the window hid.
    if (IsGiven(line->soundname()) && line->delaytime() == 0)
        SoundManager::PlayEffect(line->soundname());
}

void Window_Chat::ShowSpeaker(const ChatContentItem& line)
{
    const std::optional<std::string> standIn = StandInSpeaker(line.id());
    const std::string role = standIn.value_or(line.roleid());
    const bool onLeft = standIn || role == m_MainRoleID || line.isleft() == 1;
    ChatSide& speaker = onLeft ? m_Left : m_Right;
    ChatSide& listener = onLeft ? m_Right : m_Left;

    speaker.Speak(role, static_cast<int>(line.chatfacetype()), line.ishide() == 0);
    listener.ListenTo(role);
    // The last sibling is drawn on top, so this order lays the shadow over the listener and keeps
    // the speaker in front of it.
    for (const Ref<Node>& layer : {listener.Anchor(), m_ShadowImage, speaker.Anchor()})
        layer->SetAsLastSibling();
}

void Window_Chat::ShowTextComplete()
{
    // The typing may still be running when a tap leads here, and its next step would replace the
    // full text with a partial one.
    m_Typing.Kill();
    m_IsTypeWord = false;
    m_ContentText->SetText(m_Line.Text());
    PlaceCursor();
}

void Window_Chat::PlaceCursor()
{
    // The largest index stands for the last character. If there is none, as in an empty line, the
    // error is logged and the cursor is placed by an empty rectangle, so it still shows that a tap
    // is awaited.
    const std::optional<Rect> last = m_TestContentText->CharacterRect(std::numeric_limits<int>::max());
    if (!last)
        LogError("GetLastFont error ={}", m_Line.Text());
    m_CursorTrans->SetAnchoredPosition(last.value_or(Rect{}).Centre() + kCursorOffset);
    m_CursorTrans->SetActive(true);
}

} // namespace lk
