#pragma once

#include "engine/scene/Component.h"

namespace lk {

class ScrollView;
class Window_Phone;
struct Sprite;

// The phone's home screen: a memo of the current task, a row for each contact, and the scanner.
class PhoneChatList : public Component {
public:
    static void Describe(Class<PhoneChatList>& c);

    // Builds the rows anew. A thread's row is named as the thread.
    void Init();

    // The thread's first line, and the last that the player saw.
    static std::string GetFirstTitle(const std::string& paragraphId);
    static std::string GetLastTitle(const std::string& paragraphId);
    static bool CanShowAnswer(const std::string& paragraphId);
    // Without making the phone shake.
    static void AddTitle(const std::string& title);

private:
    void Btn_TouchTriggerClick(const std::string& title);
    void Btn_RichScan();
    void Btn_Memorandum();

    Ref<Node> AddRow(Ref<Node> pattern) const;
    void AddMemoRow() const;
    void AddThreadRow(const std::string& title);

    Ref<Window_Phone> m_Window_Phone;
    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ChatTitle;
    Ref<Node> m_FileTransfer;
    // By contact number, from 1.
    std::vector<std::shared_ptr<Sprite>> m_IconSprite;
};

} // namespace lk
