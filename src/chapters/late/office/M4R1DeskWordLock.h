#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
struct Sprite;

// The stamps under the glass of the office desk: a row of them, in the order that another lock keeps as its answer.
// A tap on one names the volume of the register that bears it. It shows; it never opens.
class M4R1DeskWordLock : public LockBase {
public:
    static void Describe(Class<M4R1DeskWordLock>& c);

protected:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override { return false; }

private:
    std::vector<Ref<Image>> m_M4R1DeskWordInfo;
    std::vector<std::shared_ptr<Sprite>> m_Symbol;
    // The name of a slot, followed by its number; "[num]" in it is the volume.
    std::string m_NameText = "T4_3_2";
};

// The stamps as they lie on the desk, for the room to show.
class M4R1DeskWordInfo : public Component {
public:
    static void Describe(Class<M4R1DeskWordInfo>& c);

    std::vector<Ref<Image>> m_SymbolImage;
};

} // namespace lk
