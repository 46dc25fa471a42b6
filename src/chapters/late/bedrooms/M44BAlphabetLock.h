#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;

// Xiaoman's alphabet board. Press letters; as soon as the letters pressed since the board was picked up hold the key
// word in a row, it opens. Nothing is ever wrong: letters before the word do not matter.
class M44BAlphabetLock : public LockBase {
public:
    static void Describe(Class<M44BAlphabetLock>& c);

    void Btn_Open() override;
    void OnClose() override;

    const std::string& KeyWord() const { return m_KeyStr; }
    const std::string& Typed() const { return m_MyKeyStr; }

protected:
    void InitOnce() override;
    Outcome Btn_TriggerClick(int letter) override;
    bool IsWon() const override;

private:
    void StopLights();

    std::vector<Ref<Image>> m_Light;
    std::vector<std::string> m_Alphabet;
    std::string m_MyKeyStr;
    std::string m_KeyStr;
    Sequence m_seq;
};

} // namespace lk
