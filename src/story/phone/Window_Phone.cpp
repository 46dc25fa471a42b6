/*
 * Runs the phone window: it slides the phone in and out, shows one screen at a time, turns the
 * phone over and plays threads. m_PhoneType is the screen on view, and the saved type is written
 * here by SaveAndShow alone, so looking at a thread or going back to the list leaves the record as
 * it was. Slide and turn both animate m_ReversalTrans, which is why opening and closing first
 * complete what still runs on it. A thread's title is stored before it plays and deleted when it
 * ends, which lets ShowOwedThread resume it.
 */
#include "story/phone/Window_Phone.h"

#include "core/Log.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/operations/OperationItem.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"
#include "story/guide/Guide.h"
#include "story/guide/TutorialRoom.h"
#include "story/hud/Window_Main.h"
#include "story/phone/PhoneChat.h"
#include "story/phone/PhoneChatList.h"
#include "story/phone/PhoneThread.h"
#include "story/phone/PhoneUnLock.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

constexpr float kRaisedY = 50;
constexpr float kLoweredY = -860;
constexpr float kLensScale = 0.4f;
constexpr Seconds kSlideTime = 300ms;
constexpr Seconds kFlipTime = 2s;
constexpr Seconds kRemarkDelay = 1s;

// In the chapter's record: the thread that has begun and not yet ended.
constexpr std::string_view kOwedThread = "owedthread";

constexpr const char* kLowPowerSound = "lowpower";
constexpr const char* kLowPowerRemark = "C0_008";

// By then the phone may be away and a room waiting for the end of its own dialogue, which this must not replace.
void RemarkSoon(const char* paragraph)
{
    // While a dialogue is open this queues itself again, so the remark is tried once a second
    // until it can start.
    const auto remark = [paragraph] {
        if (const Ref<Window_Chat> dialogue = Window_Chat::GetWindow(); dialogue && dialogue->isOpen)
            RemarkSoon(paragraph);
        else
            Window_Chat::StartChat(paragraph);
    };
    CallAfter(kRemarkDelay, {Window_Phone::GetWindow(), remark});
}

void OnThreadEnded(const ChatEndItem& end)
{
    // From here on the thread is no longer owed, and ShowOwedThread returns at once on the empty
    // key.
    GameDataMgr::DeleteData(kOwedThread);
    GameDataMgr::SetPhoneShake(false);
    if (end.ChatId == "P0_000_1" || end.ChatId == "P0_000_2")
        Guide::Instance->ShowWeakGuide("GClosePhone", GuideDirection::GuideDirectionRightUp);
    else if (end.ChatId == "P1_001_1")
        RemarkSoon("C1_003");
}

void SetShown(CanvasGroup& side, bool shown)
{
    side.SetAlpha(shown ? 1 : 0);
    // Alpha alone would leave the hidden side catching touches meant for the other one.
    side.SetBlocksRaycasts(shown);
}

} // namespace

void Window_Phone::Describe(Class<Window_Phone>& c)
{
    c.Field("m_PhoneTrans", &Window_Phone::m_PhoneTrans);
    c.Field("m_PhoneChat", &Window_Phone::m_PhoneChat);
    c.Field("m_PhoneChatList", &Window_Phone::m_PhoneChatList);
    c.Field("m_PhonePasswordUnLock", &Window_Phone::m_PhonePasswordUnLock);
    c.Field("m_PhoneUnlock", &Window_Phone::m_PhoneUnlock);
    c.Field("m_PhoneNoPower", &Window_Phone::m_PhoneNoPower);
    c.Field("m_VerificationCode", &Window_Phone::m_VerificationCode);
    c.Field("m_ReversalButton", &Window_Phone::m_ReversalButton);
    c.Field("m_ReversalTrans", &Window_Phone::m_ReversalTrans);
    c.Field("m_Front", &Window_Phone::m_Front);
    c.Field("m_Back", &Window_Phone::m_Back);
    c.Field("m_RechargeItem", &Window_Phone::m_RechargeItem);
    c.Field("m_PhoneFaceLock", &Window_Phone::m_PhoneFaceLock);
    c.Field("m_SendVerificationCode", &Window_Phone::m_SendVerificationCode);
    c.Method("Btn_BackPhoneChatList", &Window_Phone::Btn_BackPhoneChatList);
    c.Method("Btn_PhoneUnlock", &Window_Phone::Btn_PhoneUnlock);
    c.Method("Btn_ReversalButton", &Window_Phone::Btn_ReversalButton);
    c.Method("PhoneChargeComplete", &Window_Phone::PhoneChargeComplete);
    c.Method("FaceLockComplete", &Window_Phone::FaceLockComplete);
    c.Method("CloseAction", &Window_Phone::CloseAction);
}

void Window_Phone::OpenWindow()
{
    WindowManager::OpenWindow<Window_Phone>();
    if (Bag::Instance)
        Bag::Instance->UnSelectItem();
}

Ref<Window_Phone> Window_Phone::GetWindow()
{
    return WindowManager::FindWindow<Window_Phone>();
}

void Window_Phone::HideWindow()
{
    if (!GetWindow())
        return;
    Guide::Instance->HideWeakGuide();
    WindowManager::CloseWindow(WindowName::Window_Phone, true);
}

void Window_Phone::Init()
{
    WindowBase::Init();
    m_PhonePasswordUnLock->Init();
    m_PhoneChat->Init();
    // Open and Close ask these whether they are complete, so they are set up before either runs.
    for (const Ref<OperationItem>& operation : {m_RechargeItem, m_PhoneFaceLock, m_SendVerificationCode})
        operation->ComponentInit();
}

void Window_Phone::Open()
{
    WindowBase::Open();
    // Behind the HUD, whose bag holds what charges the phone.
    GetNode().SetAsFirstSibling();
    // Btn_RichScan leaves the phone shrunk to 0.4, so each opening restores the full size.
    m_PhoneTrans->SetLocalScale(Vec3(1));
    tween::Complete(m_ReversalTrans);
    // A guide or a message that is about to point at the screen must not find the back.
    if (m_IsReverseSide) {
        Btn_ReversalButton();
        // The turn would take two seconds. Completing it at once also runs its callback, so the
        // front and its button are in place before the phone slides up.
        tween::Complete(m_ReversalTrans);
    }
    tween::MoveAnchoredY(m_ReversalTrans, kRaisedY, kSlideTime);
    // A remark that is up moves out of the phone's way.
    if (UIRoot::Instance)
        UIRoot::Instance->PlaceTopBanner();
    GameDataMgr::SetPhoneState(false);
    // The recorded type counts here, not the screen that was last on view. The cases below depend
    // on the m_PhoneType that this sets.
    Show(GameDataMgr::GetPhoneType());

    if (m_PhoneType == PhoneType::VerificationCode && m_SendVerificationCode->IsComplete()) {
        m_SendVerificationCode->ComponentInit();
        GameDataMgr::SaveDo("OpenPhoneVerificationCode");
    } else if (m_PhoneType == PhoneType::Locked && !m_PhoneFaceLock->IsComplete()) {
        // Starts the face lock as a click would, without waiting for the player. Until it is
        // complete, Close refuses.
        m_PhoneFaceLock->OnPointerClick(true);
    } else if (m_PhoneType == PhoneType::NoPower && m_RechargeItem->IsComplete()) {
        // A replay has drained the shared phone, and this record's power bank is spent.
        PhoneChargeComplete();
    } else if (m_PhoneType == PhoneType::NoPower) {
        PlayEffect(kLowPowerSound);
        Window_Chat::StartChat(kLowPowerRemark);
    }
}

void Window_Phone::Close()
{
    // The chat is asked first because that refusal shows a message, while a pending face lock
    // refuses silently.
    if (RefuseDuringChat() || (m_PhoneType == PhoneType::Locked && !m_PhoneFaceLock->IsComplete()))
        return;
    ShowSkipReset();
    tween::Complete(m_ReversalTrans);
    // That may have ended an earlier slide, and with it closed the window.
    if (isOpen)
        tween::MoveAnchoredY(m_ReversalTrans, kLoweredY, kSlideTime).OnComplete({this, &Window_Phone::OnSlidAway});
}

void Window_Phone::OnSlidAway()
{
    // The base window closes after the slide and not before it, so the phone stays visible on its
    // way down.
    WindowBase::Close();
    // Until the thread P0_000 is complete, closing the phone leaves the guide as it is.
    if (!GameDataMgr::IsPhoneComplete("P0_000"))
        return;
    Guide::Instance->HideWeakGuide();
    if (const Ref<TutorialRoom> room = PanelMgr::openedPanelBase.As<TutorialRoom>())
        room->StartGuide();
}

void Window_Phone::CloseAction()
{
    // Without this check a running thread would make Close refuse after the phone had already been
    // moved out of sight.
    if (m_PhoneChat->m_IsBeginChat)
        return;
    tween::Complete(m_ReversalTrans);
    // Placed at the lowered height beforehand, the phone slides from -860 to -860. Nothing is
    // seen, but OnSlidAway still comes by way of the tween's end.
    m_ReversalTrans->SetAnchoredPosition({m_ReversalTrans->AnchoredPosition().x, kLoweredY});
    Close();
}

bool Window_Phone::RefuseDuringChat() const
{
    if (m_PhoneChat->m_IsBeginChat)
        ShowTop("T0_0005");
    return m_PhoneChat->m_IsBeginChat;
}

void Window_Phone::Show(int type)
{
    m_PhoneType = type;
    UpdatePhoneType();
}

void Window_Phone::SaveAndShow(int type)
{
    // Saving makes the next Open return to this screen. Show by itself changes the view alone.
    GameDataMgr::SetPhoneType(type);
    Show(type);
}

void Window_Phone::UpdatePhoneType()
{
    // The five types are compared one by one, so a known type leaves exactly one screen active.
    m_VerificationCode->SetActive(m_PhoneType == PhoneType::VerificationCode);
    m_PhoneChatList->SetActive(m_PhoneType == PhoneType::ChatList);
    m_PhoneChat->SetActive(m_PhoneType == PhoneType::Chat);
    m_PhoneNoPower->SetActive(m_PhoneType == PhoneType::NoPower);
    m_PhonePasswordUnLock->SetActive(m_PhoneType == PhoneType::Locked);

    if (m_PhoneType == PhoneType::ChatList) {
        // The rows are rebuilt on each showing, so titles must be added before the list is shown.
        m_PhoneChatList->Init();
    } else if (m_PhoneType == PhoneType::Locked) {
        m_PhonePasswordUnLock->GetComponent<CanvasGroup>()->SetAlpha(1);
        m_PhonePasswordUnLock->GetNode().SetAnchoredPosition({0, 0});
        m_PhonePasswordUnLock->InitText();
        m_PhoneUnlock->SetActive(!m_PhoneFaceLock->IsComplete());
    }
}

void Window_Phone::ShowPhoneChat(const std::string& title)
{
    Log::i("==ShowPhoneChat" + title);
    Show(PhoneType::Chat);
    m_PhoneChat->ClearList();
    const PhoneChatCfgsItem* row = GameDataMgr::PhoneChatCfgs().GetConfig(title);
    // A title without a config row gets an empty heading instead of a null access.
    m_PhoneChat->SetTitle(row ? PhoneThread::ContactName(*row) : "");
    if (GameDataMgr::IsPhoneComplete(title)) {
        m_PhoneChat->ShowPhoneChatRecord(title);
    } else {
        // Stored before the first line plays, so that quitting at any point of the thread leaves
        // its title behind. A finished thread takes the branch above and never touches this key.
        GameDataMgr::SaveDo(kOwedThread, title);
        m_PhoneChat->ShowPhoneChat(title, OnThreadEnded, false, true);
    }
}

Routine Window_Phone::ShowOwedThread()
{
    const std::string owed = GameDataMgr::GetString(kOwedThread);
    if (owed.empty())
        co_return;
    // The mission and the title are kept from before the wait, since the game runs on during it.
    // If the player has changed rooms by then, or the thread has ended or given way to another,
    // the routine stops without touching the key.
    const Ref<MissionBase> mission = MissionMgr::NowMission;
    // Counts as away both when there is no window and when there is one that is closed.
    const auto phoneAway = [] { return !GetWindow() || !GetWindow()->isOpen; };
    co_await Window_Chat::AwaitRoomAtRest(phoneAway);
    if (MissionMgr::NowMission != mission || GameDataMgr::GetString(kOwedThread) != owed)
        co_return;
    // A phone that has gone flat or locked since, as a replay may leave it, keeps the thread unread in its list.
    const int type = GameDataMgr::GetPhoneType();
    if (GameDataMgr::IsPhoneComplete(owed) || (type != PhoneType::ChatList && type != PhoneType::Chat)) {
        GameDataMgr::DeleteData(kOwedThread);
        co_return;
    }
    GameBase::OpenPhoneShowPhoneChat(owed);
    if (const Ref<Window_Phone> phone = GetWindow())
        phone->ShowPhoneChat(owed);
}

void Window_Phone::Btn_BackPhoneChatList()
{
    if (!RefuseDuringChat())
        Show(PhoneType::ChatList);
}

void Window_Phone::Btn_PhoneUnlock()
{
    SaveAndShow(PhoneType::ChatList);
}

void Window_Phone::PhoneChargeComplete()
{
    // Added first, because SaveAndShow builds the list's rows.
    GameDataMgr::AddPhoneTitle("P1_003");
    SaveAndShow(PhoneType::ChatList);
    // The list is already in front of the player, so the phone need not call for attention.
    GameDataMgr::SetPhoneShake(false);
}

void Window_Phone::FaceLockComplete()
{
    // The type stays Locked. Drawing it again clears the entry and, with the face lock now
    // complete, takes the cover off the passcode pad.
    UpdatePhoneType();
}

void Window_Phone::SetBlankScreen()
{
    SaveAndShow(PhoneType::NoPower);
    PlayEffect(kLowPowerSound);
    RemarkSoon(kLowPowerRemark);
}

void Window_Phone::Btn_ReversalButton()
{
    // Both buttons stay off during the turn, so a second press cannot start another one before
    // showButton runs.
    for (const Ref<Node>& button : m_ReversalButton)
        button->SetActive(false);
    // Flipped before the tween starts, because the target angle and the button shown at the end
    // both follow from it.
    m_IsReverseSide = !m_IsReverseSide;
    const auto showButton = [this] {
        ShowSideFacingPlayer();
        m_ReversalButton.at(m_IsReverseSide ? 0 : 1)->SetActive(true);
    };
    tween::RotateLocal(m_ReversalTrans, {0, m_IsReverseSide ? 180 : 0, 0}, kFlipTime)
        .OnUpdate({this, &Window_Phone::ShowSideFacingPlayer})
        .OnComplete({this, showButton});
}

void Window_Phone::ShowSideFacingPlayer()
{
    // The sides change places when the phone is edge-on. At 60 degrees the front shows, at 120 the
    // back, and exactly 90 already counts as the back.
    const bool isFront = std::abs(DeltaDegrees(0, m_ReversalTrans->LocalAngles().y)) < 90;
    SetShown(*m_Front, isFront);
    SetShown(*m_Back, !isFront);
}

void Window_Phone::Btn_RichScan(Action scanning)
{
    // Either the lens or the recorded touch is enough; with neither, the player gets a message and
    // nothing moves.
    if (!Window_Main::HasLens() && !GameDataMgr::IsDo("TouchM1_Item20"))
        return ShowTop("T1_9_6");

    // Touches stay off for the whole shrink. The tween's callback turns them on again before it
    // calls scanning, so what scanning opens can be used at once.
    SetCanUITouch(false);
    m_PhoneChatList->SetActive(false);
    // Captured by value, since the callback runs after this call has returned.
    const auto shrunk = [scanning] {
        ShowSkipReset();
        SetCanUITouch(true);
        scanning();
    };
    tween::Scale(m_PhoneTrans, kLensScale, kSlideTime).OnComplete({this, shrunk});
}

} // namespace lk
