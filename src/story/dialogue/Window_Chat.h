#pragma once

#include "engine/tween/Tween.h"
#include "story/dialogue/ChatEndItem.h"
#include "story/dialogue/ChatSaveType.h"
#include "story/dialogue/ChatSide.h"
#include "story/dialogue/TypedLine.h"
#include "ui/windows/WindowBase.h"

class ChatContentItem;
class GameChatItem;

namespace lk {

class Text;

// The dialogue window. It plays one paragraph at a time: its lines, then its break, its answers or its end.
class Window_Chat : public WindowBase {
public:
    static void Describe(Class<Window_Chat>& c);

    // Plays what the paragraph redirects to. When that is read and would be recorded, its tips text shows
    // instead and `finished` is not called. A dialogue on screen is replaced at once, and whoever waited for it goes
    // on when the one that replaced it ends.
    static void StartChat(std::string id, ChatCallback finished = {},
                          ChatSaveType saveType = ChatSaveType::ChatSaveAuto, ChatOwing owing = ChatOwing::Owed);
    static void StartChatNoSave(std::string id, ChatCallback finished = {});

    // For callers that wait: `then` runs after the dialogue, or at once when there is none to play.
    static void StartChatThen(std::string id, ChatCallback then, ChatSaveType saveType = ChatSaveType::ChatSaveAuto);

    // Whether StartChat would open the window.
    static bool WillPlay(const std::string& id, ChatSaveType saveType = ChatSaveType::ChatSaveAuto);

    // Whether this very paragraph is recorded as read.
    static bool IsChat(const std::string& id);
    static std::string GetNextChatId(const std::string& id);
    static bool GetIsSave(const std::string& id);
    static std::string GetTipsText(const std::string& id);

    // Every dialogue that has begun is owed until it ends, whether or not it is recorded as read, so that those cut
    // off by the end of the game are said again after the next start, in turn, once the chapter's room is at rest.
    static Routine SayOwedChat();
    // For a scene that will begin the dialogue later: it is owed from now on.
    static void OweChat(const std::string& id, ChatSaveType saveType = ChatSaveType::ChatSaveAuto);
    // Something that a quit cut off is still to be said.
    static bool HasOwedChat();
    static bool IsOwedChat(const std::string& id);
    // Nothing is in the way of the room: no pop, dialogue, curtain or room switch, and it takes touches.
    static bool IsRoomAtRest();
    // Ends once the room has been at rest, and `alsoWanted` true, for a moment, or once the chapter has changed.
    static Routine AwaitRoomAtRest(std::function<bool()> alsoWanted);

    static void OpenWindow(Callback<Ref<Window_Chat>> opened = {});
    static Ref<Window_Chat> GetWindow();
    // Abandons the dialogue: nothing is recorded or owed, and nobody is called back.
    static void HideWindow();

    void Close() override;

    // Ends the dialogue at once, with no answer.
    void ChatClose();

    bool IsShowingAnswers() const { return m_IsShowAnswer; }
    const std::string& ParagraphId() const { return m_ParagraphId; }
    bool IsTyping() const { return m_IsTypeWord; }

private:
    void Init() override;

    void Btn_ContentClick();
    void Btn_Answer(int index);
    void Btn_BreakChat();
    void TouchLockButton();

    enum class Start { Owed, LeftToOpener, FollowUp };
    static void Begin(std::string id, ChatCallback finished, ChatSaveType saveType, Start start);
    // `owedAs` is the request that is owed, empty for one that is not, and none for a follow-up.
    void Play(const std::string& id, ChatCallback finished, bool recording, const std::optional<std::string>& owedAs);
    Routine ShowFirstLine();
    void ShowLineAfterPause(const ChatContentItem& line);
    void FinishParagraph();
    void FollowUp(std::string id);
    void ShowAnswers(const GameChatItem& paragraph);
    void HideAnswers();
    bool IsOnOffer(int answer) const;
    void CloseChat(ChatEndItem end);
    void KeepReplacedCaller();
    void ForgiveOwed();
    void CallBackReplaced(std::vector<std::pair<std::string, ChatCallback>> replaced) const;
    void Interrupt();

    void SetContentText();
    void ShowSpeaker(const ChatContentItem& line);
    void ShowTextComplete();
    void PlaceCursor();

    // All that is seen of the window.
    Ref<Node> m_ChatTopCanvas;
    Ref<Node> m_AnswerObj;
    Ref<Node> answerMask;
    std::vector<Ref<Node>> m_AnswerBtns;
    std::vector<Ref<Text>> m_AnswerTexts;
    std::vector<Ref<Node>> m_AnswerUnlockBtns;
    std::vector<Ref<Node>> m_BuyUnlockBtns;
    Ref<Node> m_SelectedMark;
    Ref<Node> m_BreakButton;
    // For breaks and the follow-ups of answers.
    ChatSaveType m_ChatSaveType = ChatSaveType::ChatSaveAuto;

    Ref<Node> m_LeftImage;
    Ref<Node> m_RightImage;
    Ref<Node> m_ShadowImage;
    Ref<Text> m_ChNameLeftText;
    Ref<Text> m_ChNameRightText;
    Ref<Node> m_ChNameBgLeftTrans;
    Ref<Node> m_ChNameBgRightTrans;
    Ref<Text> m_ContentText;
    // An unseen copy of the whole line, which tells where the cursor goes.
    Ref<Text> m_TestContentText;
    Ref<Node> m_CursorTrans;
    Seconds m_PerWordSpeed = 50ms;
    std::string m_MainRoleID = "Role01";

    ChatCallback m_FinishedCallBack;
    // The callers of dialogues that a later one replaced, with their paragraphs, to be called after it.
    std::vector<std::pair<std::string, ChatCallback>> m_Replaced;
    // The owed requests that the dialogue on screen stands for: its own, and those of the dialogues it replaced.
    std::vector<std::string> m_OwedAs;
    std::string m_ParagraphId;
    std::vector<std::string> m_TextsId;
    std::size_t m_NowIndex = 0;
    bool m_IsSave = false;
    // Recorded together when the dialogue ends.
    std::vector<std::string> m_SaveChatIDs;
    bool m_IsShowAnswer = false;
    bool m_IsStarting = false;
    Tween m_Pause;

    ChatSide m_Left;
    ChatSide m_Right;
    TypedLine m_Line;
    Tween m_Typing;
    bool m_IsTypeWord = false;
};

} // namespace lk
