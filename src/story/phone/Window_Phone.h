#pragma once

#include "ui/windows/WindowBase.h"

namespace lk {

class CanvasGroup;
class OperationItem;
class PhoneChat;
class PhoneChatList;
class PhoneUnLock;

// The screens of the phone, numbered as GameDataMgr::SetPhoneType stores them.
struct PhoneType {
    enum : int { VerificationCode, ChatList, Chat, NoPower, Locked };
};

// The player's phone. It opens on the screen that the phone record names, and can be turned over.
class Window_Phone : public WindowBase {
public:
    static void Describe(Class<Window_Phone>& c);

    static void OpenWindow();
    static Ref<Window_Phone> GetWindow();
    // Destroys the window, even in the middle of a thread.
    static void HideWindow();

    void Init() override;
    void Open() override;
    // Slides the phone away. A running thread refuses, and so does a face lock that has not had its try.
    void Close() override;
    // The same without the slide being seen.
    void CloseAction();

    // Plays the thread, or shows its record if it has been finished before. A thread that the end of the game cuts
    // off is played again after the next start, once the room is at rest.
    void ShowPhoneChat(const std::string& title);
    static Routine ShowOwedThread();
    // The battery dies.
    void SetBlankScreen();
    // Shrinks the phone into the lens, if the story allows that yet.
    void Btn_RichScan(Action scanning);

private:
    void Btn_BackPhoneChatList();
    void Btn_PhoneUnlock();
    void Btn_ReversalButton();
    void PhoneChargeComplete();
    void FaceLockComplete();

    void Show(int type);
    void SaveAndShow(int type);
    void UpdatePhoneType();
    bool RefuseDuringChat() const;
    void ShowSideFacingPlayer();
    void OnSlidAway();

    Ref<Node> m_PhoneTrans;
    Ref<PhoneChat> m_PhoneChat;
    Ref<PhoneChatList> m_PhoneChatList;
    Ref<PhoneUnLock> m_PhonePasswordUnLock;
    // Covers the passcode pad until the face lock is done.
    Ref<Node> m_PhoneUnlock;
    Ref<Node> m_PhoneNoPower;
    Ref<Node> m_VerificationCode;
    // The one on the back, then the one on the front.
    std::vector<Ref<Node>> m_ReversalButton;
    Ref<Node> m_ReversalTrans;
    // The side turned away is hidden but stays active, so that a thread goes on meanwhile.
    Ref<CanvasGroup> m_Front;
    Ref<CanvasGroup> m_Back;
    Ref<OperationItem> m_RechargeItem;
    Ref<OperationItem> m_PhoneFaceLock;
    Ref<OperationItem> m_SendVerificationCode;

    bool m_IsReverseSide = false;
    int m_PhoneType = PhoneType::ChatList;
};

} // namespace lk
