#pragma once

#include "chapters/late/rules/SausageRing.h"
#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/KeyLock.h"

namespace lk {

// Sausages hung on hooks round a ring in passage 3_1. A tap on a hook pulls one sausage from each neighbour onto it;
// a hook that is nearly full, or beside an empty one, takes none. Hang each hook's count of the answer to open it.
// The start is drawn once, by moves back from the answer, and is the same after every restart.
class M3P3_1SausageLock : public KeyLock {
public:
    static void Describe(Class<M3P3_1SausageLock>& c);

    SausageRing Board() const { return {m_MyKey, m_Key, m_MaxKey}; }

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int hook) override;
    void Show(std::span<const int> key) override;

    std::vector<CustomImageArrays> m_SausageImageArray;
    std::vector<CustomImageArrays> m_MainSausageImageArray;
};

} // namespace lk
