#pragma once

#include "engine/scene/Component.h"

namespace lk {

// One rod of the abacus. It shows a count by raising that many beads. Another abacus may show its beads otherwise.
class M1AAbacusBeadItem : public Component {
public:
    static void Describe(Class<M1AAbacusBeadItem>& c);

    // Takes the beads' places as their lowered ones.
    void Init(int answer);
    int BeadCount() const { return static_cast<int>(m_MoveTrans.size()); }

    // Slides the beads to the count.
    virtual void MoveBead(int count);
    // These show the answer, nothing raised, and any count, at once.
    void Complete() { Show(m_Key); }
    void BeadReset() { Show(0); }
    virtual void Show(int count);

protected:
    // In the order in which they rise.
    std::vector<Ref<Node>> m_MoveTrans;
    float m_Height = 0;

private:
    Vec2 PlaceOf(int bead, int count) const;

    std::vector<Vec2> m_InitPosit;
    int m_Key = 0;
};

} // namespace lk
