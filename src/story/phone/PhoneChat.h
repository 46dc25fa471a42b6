#pragma once

#include "engine/scene/Component.h"
#include "story/dialogue/ChatEndItem.h"

class PhoneChatCfgsItem;
class PhoneChatLanguageCfgsItem;

namespace lk {

class ChatBubble;
class ScrollView;
class Text;
struct Sprite;

// One thread as speech bubbles. The others are seen typing, the player's own lines wait for a tap, and answers
// choose the next paragraph. Nothing but the answers is saved until the thread ends.
class PhoneChat : public Component {
public:
    static void Describe(Class<PhoneChat>& c);

    void Init();
    void ClearList();
    void SetTitle(const std::string& textId) const;

    // In an answer chat the player's lines need no tap. The first line of a thread is there at once.
    void ShowPhoneChat(const std::string& paragraphId, ChatCallback finished, bool isAnswerChat, bool isFirst);
    // Shows a finished thread whole, as it was answered.
    void ShowPhoneChatRecord(const std::string& paragraphId);
    // All chat views share the first callback that is given, so it must not depend on any of them.
    static void SetFinishCallBack(ChatCallback finished);

    bool CanShowAnswer() const;
    bool IsWaitingForTap() const { return m_IsMasterChat; }
    const std::string& ParagraphId() const { return m_ParagraphId; }

    // A thread is running.
    bool m_IsBeginChat = false;

private:
    using Line = PhoneChatLanguageCfgsItem;

    void OnDisable() override { Abandon(); }

    void Btn_ContentClick();
    void Btn_Answer(int index);

    Routine PlayLines();
    Routine SetContentText(const Line* line);
    void FinishParagraph();
    void ShowAnswerBtns();
    void HideAnswers();
    void CloseChat();
    void CloseChat(ChatEndItem end);
    void Abandon();

    bool SetContentRecordText(const PhoneChatCfgsItem& paragraph);
    const Line* FindLine(const PhoneChatCfgsItem& paragraph, int index) const;
    void AddBubble(const Line& line);
    void ShowText(const Line& line);
    bool DrainsBattery(const Line& line) const;
    void SetWaitingForTap(bool waiting);
    void SetViewHeight(float height) const;
    void ScrollToBottom();

    static inline ChatCallback m_FinishedCallBack;

    Ref<ScrollView> m_Panel;
    Ref<Node> m_View;
    Ref<Node> m_ChatBubbleContainer;
    Ref<Node> m_LeftBubble;
    Ref<Node> m_RightBubble;
    Ref<Node> m_AnswerObj;
    Ref<Node> m_AnswerSize;
    std::vector<Ref<Node>> m_AnswerBtns;
    std::vector<Ref<Text>> m_AnswerTexts;
    // Asks for the tap that sends the player's line.
    Ref<Node> m_SendPrompt;
    Ref<Text> m_Title;
    std::vector<std::shared_ptr<Sprite>> m_IconSprite;
    Seconds m_IntervalTime = 2s;

    Ref<ChatBubble> CurrentBubble;
    const PhoneChatCfgsItem* m_Paragraph = nullptr;
    std::string m_ParagraphId;
    std::vector<std::string> m_SaveChatIDs;
    RoutineHandle m_C;
    Action m_Send;
    float m_ViewHeight = 0;
    bool m_IsMasterChat = false;
    bool m_IsAnswerChat = false;
    bool m_IsFirst = false;
};

} // namespace lk
