/*
 * Plays a phone thread bubble by bubble, or lays out a finished one at once. ShowPhoneChat starts
 * PlayLines, which awaits SetContentText for one line after another; FinishParagraph then follows
 * a break, offers answers or closes the thread. A break and an answer with a next paragraph both
 * lead back into ShowPhoneChat. Answered paragraphs gather in m_SaveChatIDs until CloseChat stores
 * them or Abandon drops them. Init has to come before answers are shown or hidden, since both work
 * from the height it records.
 */
#include "story/phone/PhoneChat.h"

#include "core/Log.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/phone/ChatBubble.h"
#include "story/phone/PhoneThread.h"
#include "story/phone/Window_Phone.h"

namespace lk {

namespace {

constexpr Seconds kArrivalDelay = 10ms;
constexpr std::size_t kShortestRoleId = 3;

std::size_t GetIconType(std::string_view roleId)
{
    constexpr std::array<std::string_view, 6> kRoles{"Role01", "Role02", "Role03", "Role04", "Role05", "Role06"};
    const auto found = std::ranges::find(kRoles, roleId);
    // "Role04" gives 3. An unknown role gives 0 and so shares the picture of "Role01".
    return found != kRoles.end() ? found - kRoles.begin() : 0;
}

} // namespace

void PhoneChat::Describe(Class<PhoneChat>& c)
{
    c.Field("m_Panel", &PhoneChat::m_Panel);
    c.Field("m_View", &PhoneChat::m_View);
    c.Field("m_ChatBubbleContainer", &PhoneChat::m_ChatBubbleContainer);
    c.Field("m_LeftBubble", &PhoneChat::m_LeftBubble);
    c.Field("m_RightBubble", &PhoneChat::m_RightBubble);
    c.Field("m_AnswerObj", &PhoneChat::m_AnswerObj);
    c.Field("m_AnswerSize", &PhoneChat::m_AnswerSize);
    c.Field("m_AnswerBtns", &PhoneChat::m_AnswerBtns);
    c.Field("m_AnswerTexts", &PhoneChat::m_AnswerTexts);
    c.Field("m_SendPrompt", &PhoneChat::m_SendPrompt);
    c.Field("m_Title", &PhoneChat::m_Title);
    c.Field("m_IconSprite", &PhoneChat::m_IconSprite);
    c.Field("m_IntervalTime", &PhoneChat::m_IntervalTime);
    c.Method("Btn_ContentClick", &PhoneChat::Btn_ContentClick);
    c.Method("Btn_Answer", &PhoneChat::Btn_Answer);
}

void PhoneChat::Init()
{
    // The full height, taken before ShowAnswerBtns shortens the view, is what HideAnswers goes
    // back to.
    m_ViewHeight = m_View->Size().y;
}

void PhoneChat::ClearList()
{
    // The routine has to stop before the bubbles go, or it would carry on with a destroyed
    // CurrentBubble.
    Abandon();
    // Walks a copy of the list, since destroying a bubble changes the container's children.
    for (const Ref<Node>& bubble : std::vector(m_ChatBubbleContainer->Children()))
        bubble->DestroyNow();
    HideAnswers();
}

// The thread is played from its start the next time.
void PhoneChat::Abandon()
{
    // The finish callback is not called and the gathered ids are lost, but answer choices already
    // stored remain.
    m_C.Stop();
    m_IsBeginChat = m_IsMasterChat = false;
    m_SaveChatIDs.clear();
}

void PhoneChat::SetTitle(const std::string& textId) const
{
    m_Title->SetText(LanguageMgr::GetText(textId));
}

void PhoneChat::SetFinishCallBack(ChatCallback finished)
{
    // A callback once set is never replaced, so the calls that pass m_FinishedCallBack back in
    // leave it as it is.
    if (!m_FinishedCallBack)
        m_FinishedCallBack = std::move(finished);
}

// Playing

void PhoneChat::ShowPhoneChat(const std::string& paragraphId, ChatCallback finished, bool isAnswerChat, bool isFirst)
{
    m_Panel->SetVertical(false);
    m_ParagraphId = paragraphId;
    m_Paragraph = GameDataMgr::PhoneChatCfgs().GetConfig(paragraphId);
    m_IsAnswerChat = isAnswerChat;
    m_IsFirst = isFirst;
    m_IsBeginChat = m_Paragraph && !m_Paragraph->chatids().empty();
    // A missing paragraph, or one without lines, starts no routine. The callback just passed in is
    // told directly and is not stored.
    if (!m_IsBeginChat) {
        Log::w("=====没有对话ID=====:" + paragraphId);
        return finished({.ChatId = paragraphId});
    }
    SetFinishCallBack(std::move(finished));
    m_C = StartRoutine(PlayLines());
}

Routine PhoneChat::PlayLines()
{
    // Lets ShowPhoneChat return before the first bubble is added.
    co_await NextFrame{};
    for (int index = 0; index < m_Paragraph->chatids_size(); ++index) {
        const Line* line = FindLine(*m_Paragraph, index);
        // A line id without an entry ends the thread here, yet CloseChat still stores it as
        // complete and reports its end.
        if (!line)
            co_return CloseChat();
        co_await SetContentText(line);
        if (DrainsBattery(*line)) {
            // The thread is stored before the screen goes blank, although its remaining lines and
            // answers are left out.
            CloseChat();
            co_return GetNode().GetComponentInParent<Window_Phone>()->SetBlankScreen();
        }
    }
    FinishParagraph();
}

Routine PhoneChat::SetContentText(const Line* line)
{
    AddBubble(*line);
    const bool isOwn = line->ismaster() != 0;
    // Holds for one line only: the exchange clears it whoever is speaking.
    const bool isOpening = std::exchange(m_IsFirst, false);
    // The player's line outside an answer chat shows dots until the tap. Another's line shows them
    // for 2.01 s at the default interval, unless it opens the thread or has isreceive set. All
    // other lines appear at once.
    if (isOwn && !m_IsAnswerChat) {
        CurrentBubble->PlayWaitAnim();
        SetWaitingForTap(true);
        ScrollToBottom();
        // The routine rests here until Btn_ContentClick calls the stored action.
        co_await Await([this](Action sent) { m_Send = sent; });
    } else if (!isOwn && !isOpening && line->isreceive() == 0) {
        CurrentBubble->PlayWaitAnim();
        ScrollToBottom();
        co_await (m_IntervalTime + kArrivalDelay);
        SoundManager::PlayEffect("message");
    }
    ShowText(*line);
    ScrollToBottom();
}

bool PhoneChat::DrainsBattery(const Line& line) const
{
    // The player's line counts only in an answer chat, another's only in the one named paragraph.
    // Once "UseM1_Item0" is recorded as done, the line passes like any other.
    const bool isInPlace = line.ismaster() != 0 ? m_IsAnswerChat : m_ParagraphId == "P1_003_1";
    return isInPlace && line.id() == "B0_031" && !GameDataMgr::IsDo("UseM1_Item0");
}

void PhoneChat::Btn_ContentClick()
{
    if (!m_IsMasterChat)
        return;
    // Cleared before sending: the resumed routine may reach the player's next line and wait again,
    // and clearing afterwards would wipe out that new wait.
    SetWaitingForTap(false);
    m_Send();
}

void PhoneChat::SetWaitingForTap(bool waiting)
{
    m_IsMasterChat = waiting;
    m_SendPrompt->SetActive(waiting);
}

void PhoneChat::FinishParagraph()
{
    // A break comes before answers, which are offered only without one. The last argument is false
    // so that the next paragraph's first line is typed like the rest.
    if (PhoneThread::HasBreak(*m_Paragraph))
        ShowPhoneChat(m_Paragraph->breakid(), m_FinishedCallBack, m_IsAnswerChat, false);
    else if (CanShowAnswer())
        ShowAnswerBtns();
    else
        CloseChat();
}

// Answers

bool PhoneChat::CanShowAnswer() const
{
    return m_Paragraph && !m_Paragraph->overchoose().empty();
}

void PhoneChat::ShowAnswerBtns()
{
    m_AnswerObj->SetActive(true);
    for (int index = 0; index < std::ssize(m_AnswerBtns); ++index) {
        m_AnswerBtns[index]->SetActive(index < m_Paragraph->overchoose_size());
        m_AnswerTexts.at(index)->SetText(LanguageMgr::GetText(PhoneThread::AnswerOf(*m_Paragraph, index).lineId));
    }
    m_Panel->SetVertical(true);
    // The answers are laid out first, so that their current height is what the view gives up: 900
    // less 300 leaves 600.
    RebuildLayout(m_AnswerObj);
    SetViewHeight(m_ViewHeight - m_AnswerSize->Size().y);
    ScrollToBottom();
}

void PhoneChat::HideAnswers()
{
    m_AnswerObj->SetActive(false);
    SetWaitingForTap(false);
    SetViewHeight(m_ViewHeight);
}

void PhoneChat::Btn_Answer(int index)
{
    Log::i(fmt::format("==Btn_Answer{}", index));
    SoundManager::ClickEffect();
    // Taken before ShowPhoneChat, which replaces both m_Paragraph and m_ParagraphId.
    const PhoneThread::Answer answer = PhoneThread::AnswerOf(*m_Paragraph, index);
    m_SaveChatIDs.push_back(m_ParagraphId);
    GameDataMgr::SavePhoneChooseIndex(m_ParagraphId, index);
    m_Panel->SetVertical(false);
    HideAnswers();
    // A following paragraph runs as an answer chat, so the player's lines in it need no tap.
    // Without one, the thread ends and reports the chosen answer.
    if (!answer.next.empty())
        ShowPhoneChat(answer.next, m_FinishedCallBack, true, false);
    else
        CloseChat({.ChatId = m_ParagraphId, .AnswerID = answer.lineId, .AnswerIndex = index});
}

// The end of a thread

void PhoneChat::CloseChat()
{
    m_IsBeginChat = false;
    m_SaveChatIDs.push_back(m_ParagraphId);
    // The member is emptied before the loop, so no id is stored again by a later close. If an
    // answer in A led to B, both A and B are marked complete here.
    for (const std::string& id : std::exchange(m_SaveChatIDs, {})) {
        Log::i("保存对话" + id);
        GameDataMgr::SavePhoneComplete(id);
        GameDataMgr::SaveDo(id);
    }
    m_FinishedCallBack({.ChatId = m_ParagraphId, .IsLast = true});
    m_Panel->SetVertical(true);
}

// A thread that ends on an answer is done but not complete, so it can be played again.
void PhoneChat::CloseChat(ChatEndItem end)
{
    m_IsBeginChat = false;
    // Btn_Answer has already added the current paragraph, so it is not added here.
    for (const std::string& id : std::exchange(m_SaveChatIDs, {})) {
        Log::i("保存手机聊天" + id);
        GameDataMgr::SaveDo(id);
    }
    end.IsLast = true;
    m_FinishedCallBack(end);
}

// The record of a finished thread

void PhoneChat::ShowPhoneChatRecord(const std::string& paragraphId)
{
    for (const PhoneChatCfgsItem* paragraph : PhoneThread::RecordedPath(paragraphId)) {
        // Moves along with the path, so that ParagraphId() ends up naming the last paragraph
        // shown.
        m_ParagraphId = paragraph->id();
        // A missing line ends the record there, keeping the bubbles already added.
        if (!SetContentRecordText(*paragraph))
            break;
        // A replay, or a thread that a flat battery cut short, has yet to store what the thread told.
        if (!PhoneThread::HasBreak(*paragraph) || GameDataMgr::IsPhoneComplete(m_ParagraphId))
            GameDataMgr::SaveDo(m_ParagraphId);
    }
    m_Panel->SetVertical(true);
    ScrollToBottom();
}

bool PhoneChat::SetContentRecordText(const PhoneChatCfgsItem& paragraph)
{
    for (int index = 0; index < paragraph.chatids_size(); ++index) {
        const Line* line = FindLine(paragraph, index);
        if (!line)
            return false;
        AddBubble(*line);
        ShowText(*line);
    }
    return true;
}

// Bubbles

const PhoneChat::Line* PhoneChat::FindLine(const PhoneChatCfgsItem& paragraph, int index) const
{
    const std::string& id = paragraph.chatids(index);
    Log::i(fmt::format("==SetContentTextm_NowIndex{}leght{}", index, paragraph.chatids_size()));
    Log::i("=====对话子ID=====:" + id);
    const Line* line = GameDataMgr::PhoneChatLanguageCfgs().GetConfig(id);
    if (!line)
        Log::w("=====没有对话分类ID=====:" + id);
    return line;
}

void PhoneChat::AddBubble(const Line& line)
{
    const Ref<Node> row = (line.ismaster() != 0 ? m_RightBubble : m_LeftBubble)->Clone(m_ChatBubbleContainer);
    row->SetActive(true);
    CurrentBubble = row->GetComponent<ChatBubble>();
    // A provisional height from the picture area, which the row keeps while dots play. ShowText
    // replaces it with one measured from the text.
    CurrentBubble->SetHeightImg();
    CurrentBubble->SetIcon(m_IconSprite.at(GetIconType(line.roleid())));
    // A role id under three characters stands for no name.
    CurrentBubble->SetName(line.roleid().size() < kShortestRoleId ? "" : LanguageMgr::GetText(line.roleid()));
}

void PhoneChat::ShowText(const Line& line)
{
    CurrentBubble->RefreStrNow(GetText(line));
    if (line.sendfail() == 1)
        CurrentBubble->SetSendFaile();
}

void PhoneChat::SetViewHeight(float height) const
{
    m_View->SetSize({m_View->Size().x, height});
}

void PhoneChat::ScrollToBottom()
{
    // The bottom is known only once the new row has been laid out.
    RebuildLayout(m_ChatBubbleContainer);
    m_Panel->SetVerticalPosition(0);
}

} // namespace lk
