#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// A charm in 303's bedroom with one of its symbols ringed, drawn once and then the same for the whole chapter. It is a
// clue, and has nothing to solve.
class M3303BJossLock : public LockBase {
public:
    static void Describe(Class<M3303BJossLock>& c);

    int Chosen() const { return m_Index; }

private:
    void RandomInit() override;

    std::vector<Ref<Image>> m_SymbolImage;
    Ref<Node> m_MainSymbolImage;
    int m_Index = -1;
};

} // namespace lk
