#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/dragging/RockerPart.h"

namespace lk {

// A knob in a gate, like a gear lever. Push it from notch to notch along the right path. After as many moves as that
// path has, a wrong one sends the knob back to its start.
class LockRockerBase : public LockBase {
public:
    static void Describe(Class<LockRockerBase>& c);

    // The knob is on its way to that cell.
    void AddMyKey(int cell, const Tween& glide);

    Ref<RockerPart> m_Rocker;
    // The numbers of the cells to visit, and of those visited. m_Key only says by its length how many make a try.
    std::string m_Key1;
    std::string m_MyKey1;

private:
    void InitOnce() override;
    bool IsWon() const override { return !m_Key1.empty() && m_MyKey1 == m_Key1; }
    void OnWrongAnswer() override;
    void OnUnlock() override { m_Rocker->Rest(); }

    Tween m_Glide;
};

} // namespace lk
