#pragma once

#include "puzzle/locks/KeyLock.h"

#include <array>

namespace lk {

class M3303PClockLock;
class OperationItem;

// The doctor's acupuncture figure. With the silver needles in hand a tap sets a needle in an acupoint, and a tap on a
// needle takes it out again; set the needles in the points of the prescription and the figure opens its hand. The
// second page carries a clock face at the time the clock's note was hung, 25 minutes before the clock's answer.
class M3303PRPuppetLock : public KeyLock {
public:
    static constexpr int kNeedles = 5;
    static constexpr const char* kAnswer = "M3303PRPuppetLockm_Key";

    static void Describe(Class<M3303PRPuppetLock>& c);

    // The points of the needles, drawn the first time anything asks and then kept for the chapter: the slide that
    // names them may be seen before the figure. None when `points` is too few to choose from.
    static std::optional<Key> Answer(int points);
    // The time shown, 25 minutes before the hour step and five-minute step given.
    static std::array<int, 2> TimeBefore(std::span<const int> time);

    void Btn_MovePage(int index);
    int Page() const { return m_Page; }
    bool HoldsNeedle(int point) const { return point < std::ssize(m_MyKey) && m_MyKey[point] != 0; }

    void LockOpen() override;

private:
    void InitOnce() override;
    void RandomInit() override;
    Outcome Btn_TriggerClick(int point) override;
    // Five needles in the wrong points: the doctor's own prescription is wanted.
    void OnWrongAnswer() override;
    void Show(std::span<const int> key) override;
    void ShowNeedles(std::span<const int> key, bool fade);

    std::vector<Ref<Image>> m_SilverNeedle;
    Ref<M3303PClockLock> m_M3303PClockLock;
    std::vector<int> m_Timekey;
    std::vector<Ref<Node>> m_TimeRect;
    Ref<Node> m_BackdropTrans;
    std::vector<Ref<Node>> m_MoveObject;
    // What a needle needs to be set: the needles selected in the bag.
    Ref<OperationItem> m_NeedleItem;
    int m_Page = 0;
};

} // namespace lk
