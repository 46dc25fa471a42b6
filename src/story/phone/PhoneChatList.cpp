/*
 * Builds the phone's list of chats and passes taps on to the phone window. Init removes the old
 * rows, adds the memo row and then one row for each stored title, whose button hands that title
 * back when tapped. Rows are not updated in place, so a new title or a completed thread shows only
 * after Init has run again.
 */
#include "story/phone/PhoneChatList.h"

#include "core/Log.h"
#include "core/platform/Platform.h"
#include "data/config/Tables.h"
#include "data/config/TaskData.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "story/guide/GuideStep.h"
#include "story/phone/ChatListTitle.h"
#include "story/phone/PhoneThread.h"
#include "story/phone/Window_Phone.h"

namespace lk {

namespace {

const TaskDataItem* CurrentTask()
{
    return GameDataMgr::TaskData().GetCurentTask(GameDataMgr::PlayingChapter());
}

std::string LineText(const std::string& lineId)
{
    const PhoneChatLanguageCfgsItem* line = GameDataMgr::PhoneChatLanguageCfgs().GetConfig(lineId);
    return line ? GetText(*line) : "";
}

} // namespace

void PhoneChatList::Describe(Class<PhoneChatList>& c)
{
    c.Field("m_Window_Phone", &PhoneChatList::m_Window_Phone);
    c.Field("m_ScrollRect", &PhoneChatList::m_ScrollRect);
    c.Field("m_ChatTitle", &PhoneChatList::m_ChatTitle);
    c.Field("m_FileTransfer", &PhoneChatList::m_FileTransfer);
    c.Field("m_IconSprite", &PhoneChatList::m_IconSprite);
    c.Method("Btn_RichScan", &PhoneChatList::Btn_RichScan);
    c.Method("Btn_Memorandum", &PhoneChatList::Btn_Memorandum);
}

void PhoneChatList::Init()
{
    const Ref<Node> rows = m_ScrollRect->Content();
    // Destroyed at once, from a copy of the list, so that the old rows are gone before new ones
    // are added and laid out.
    for (const Ref<Node>& row : std::vector(rows->Children()))
        row->DestroyNow();
    AddMemoRow();
    for (const std::string& title : GameDataMgr::_PhoneUserData->GetPhoneData())
        AddThreadRow(title);
    RebuildLayout(rows);
}

Ref<Node> PhoneChatList::AddRow(Ref<Node> pattern) const
{
    const Ref<Node> row = pattern->Clone(m_ScrollRect->Content());
    row->SetActive(true);
    return row;
}

void PhoneChatList::AddMemoRow() const
{
    const Ref<Node> row = AddRow(m_FileTransfer);
    // Comes after AddRow, which switches each row on and would otherwise undo the hiding on iOS.
    row->SetActive(!Platform::IsiOS());
    const TaskDataItem* task = CurrentTask();
    row->GetComponent<ChatListTitle>()->SetTitle("231", task ? task->name() : "");
}

void PhoneChatList::AddThreadRow(const std::string& title)
{
    const Ref<Node> row = AddRow(m_ChatTitle);
    row->SetName(title);
    row->GetComponent<Button>()->onClick.Add({this, [this, title] { Btn_TouchTriggerClick(title); }});
    // Gives each row its own guide step: title "P1_003" becomes "GuidPhoneChatListP1_003". The
    // check for an empty list comes first because front() needs an element.
    if (const Ref<GuideStep> marker = row->GetComponent<GuideStep>(); marker && !marker->StepID.empty())
        marker->StepID.front() = "GuidPhoneChatList" + title;

    const Ref<ChatListTitle> view = row->GetComponent<ChatListTitle>();
    const bool isComplete = GameDataMgr::IsPhoneComplete(title);
    view->SetRead(!isComplete);
    const PhoneChatCfgsItem* paragraph = GameDataMgr::PhoneChatCfgs().GetConfig(title);
    // Without a config entry the row stays and can be tapped, but keeps the pattern's texts and
    // picture.
    if (!paragraph)
        return;
    // Icon types count from 1, so type 1 takes element 0. Zero, or a type beyond the list, leaves
    // the pattern's picture.
    if (paragraph->icontype() > 0 && paragraph->icontype() <= std::ssize(m_IconSprite))
        view->SetIcon(m_IconSprite[paragraph->icontype() - 1]);
    // An unfinished thread previews its first line, a complete one the line on which its recorded
    // path ended.
    view->SetTitle(PhoneThread::ContactName(*paragraph), isComplete ? GetLastTitle(title) : GetFirstTitle(title));
}

std::string PhoneChatList::GetFirstTitle(const std::string& paragraphId)
{
    const PhoneChatCfgsItem* paragraph = GameDataMgr::PhoneChatCfgs().GetConfig(paragraphId);
    return paragraph && !paragraph->chatids().empty() ? LineText(paragraph->chatids(0)) : "";
}

std::string PhoneChatList::GetLastTitle(const std::string& paragraphId)
{
    const auto path = PhoneThread::RecordedPath(paragraphId);
    // A path that stops at a break or at open choices has not reached a closing line, so the
    // preview stays empty.
    if (path.empty() || PhoneThread::HasBreak(*path.back()) || CanShowAnswer(path.back()->id()))
        return "";
    return LineText(*path.back()->chatids().rbegin());
}

bool PhoneChatList::CanShowAnswer(const std::string& paragraphId)
{
    const PhoneChatCfgsItem* paragraph = GameDataMgr::PhoneChatCfgs().GetConfig(paragraphId);
    return paragraph && !paragraph->overchoose().empty();
}

void PhoneChatList::AddTitle(const std::string& title)
{
    GameDataMgr::_PhoneUserData->AddphoneTitle(title);
}

void PhoneChatList::Btn_TouchTriggerClick(const std::string& title)
{
    Log::i("===Btn_TouchTriggerClick" + title);
    m_Window_Phone->ShowPhoneChat(title);
}

void PhoneChatList::Btn_RichScan()
{
    const auto scan = [this] {
        // Without an open room, or in a different one, only the chat is left out: the lens still
        // appears and the phone still closes.
        if (const Ref<PanelBase> room = PanelMgr::openedPanelBase; room && room->m_OperationName == "M1_404Bedroom")
            Window_Chat::StartChat("C1_072");
        GameBase::ShowMindVision();
        m_Window_Phone->CloseAction();
    };
    // The steps are handed to the window, which decides when they run.
    m_Window_Phone->Btn_RichScan({this, scan});
}

void PhoneChatList::Btn_Memorandum()
{
    // Without a current task the tap does nothing; AddMemoRow leaves the subtitle empty in the
    // same case.
    if (const TaskDataItem* task = CurrentTask())
        GameBase::ShowTop(task->name());
}

} // namespace lk
