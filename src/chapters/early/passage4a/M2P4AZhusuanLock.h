#pragma once

#include "chapters/early/entrance/M1AAbacusBeadItem.h"
#include "chapters/early/entrance/M1AAbacusLock.h"

namespace lk {

class Image;

// Granny He's abacus by the fire door: the lobby's abacus, but a tap drops one more bead onto the rod's stack, and a
// tap after the last throws them all off.
class M2P4AZhusuanLock : public M1AAbacusLock {
public:
    static void Describe(Class<M2P4AZhusuanLock>&) {}
};

// One rod of it. Its beads drop from a point onto a stack and vanish when the rod is cleared; the room shows the same
// beads, or none.
class M2P4AZhusuanItem : public M1AAbacusBeadItem {
public:
    static void Describe(Class<M2P4AZhusuanItem>& c);

    void MoveBead(int count) override;
    void Show(int count) override;

private:
    Vec2 StackPlace(int bead) const;
    void ShowInRoom(int bead, bool shown);
    void StopBead(int bead);

    std::vector<Ref<Image>> m_MainMoveTrans;
    // Where a bead drops from, and the bottom of the stack.
    std::vector<Ref<Node>> m_InitPostTrans;
};

} // namespace lk
