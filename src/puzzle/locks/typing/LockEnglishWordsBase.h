#pragma once

#include "puzzle/locks/typing/KeyboardLock.h"

namespace lk {

class Text;

// A keyboard of words. Each key writes its word in the next free slot, and the last slot is judged at once.
class LockEnglishWordsBase : public KeyboardLock {
public:
    static void Describe(Class<LockEnglishWordsBase>& c);

    bool IsEmpty() const override { return m_MyKeyIndex < 0; }

protected:
    void OpenInit() override;
    void CloseInit() override;
    void OnUnlock() override { ShowAnswer(); }
    void SetLightActive(bool active) override;

    Outcome Type(int key) override;
    void Btn_Delete() override;
    void Btn_Clear() override { InitText(); }
    void InitText() override;
    bool IsRight() const override { return IsFull() && m_MyKey == m_Key; }

private:
    bool IsFull() const { return m_MyKeyIndex + 1 >= std::ssize(m_MyKey); }
    // Typed or skipped, the slots and their copies in the room end on the answer's words.
    void ShowAnswer();
    void Write(int slot, const std::string& word);

    // The slots, and how the room shows them.
    std::vector<Ref<Text>> m_ContentText;
    std::vector<Ref<Text>> m_MainContentText;
    // The word of each key.
    std::vector<std::string> m_KeyWord;
    // The last slot that is filled.
    int m_MyKeyIndex = -1;
};

} // namespace lk
