#pragma once

#include "puzzle/locks/typing/KeyboardLock.h"

namespace lk {

class Text;

// A keyboard that types one line of at most m_MaxKey characters. Type the word, in any case, to open.
class LockEnglishWordBase : public KeyboardLock {
public:
    static void Describe(Class<LockEnglishWordBase>& c);

    bool IsEmpty() const override { return m_CorrectMyKeys.empty(); }

protected:
    void RandomInit() override;
    void OpenInit() override;
    void SetLightActive(bool active) override;

    Outcome Type(int key) override;
    void Btn_Delete() override;
    void Btn_Clear() override;
    void InitText() override;
    bool IsRight() const override;

private:
    int LineLength() const;
    void SetLine(std::string line);

    // The line, and how the room shows it.
    Ref<Text> m_ContentText;
    Ref<Text> m_MainContentText;
    // What each key types.
    std::vector<std::string> m_KeyWord;
    // The answer, and the line so far.
    std::string m_CorrectKeys;
    std::string m_CorrectMyKeys;
};

} // namespace lk
