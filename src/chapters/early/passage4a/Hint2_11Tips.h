#pragma once

#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// The dolls of the passage's stands, drawn at the heights that the lock's answer gives them. Until the lock has drawn
// its answer, or with one that does not fit the dolls, they stay at the bottom.
class Hint2_11Tips : public TipsPrefabsBase {
public:
    static void Describe(Class<Hint2_11Tips>& c);

protected:
    void TipsInit() override;

private:
    std::vector<Ref<Node>> m_MoveHeadTrans;
    std::vector<Ref<Node>> m_PedestalTrans;
    Vec2 m_Distance{0};
    std::vector<Vec2> m_RegionPos;
    std::vector<Vec2> m_RegionSize;
};

} // namespace lk
