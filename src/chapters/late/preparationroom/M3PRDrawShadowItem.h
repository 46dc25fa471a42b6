#pragma once

#include "scene/OperationBase.h"

namespace lk {

class M3PRDrawItem;
class M3PRDrawShadow;

// One part of the shadow puppet that is coloured: its areas are painted while it lies forward, and it is done when
// they all are.
class M3PRDrawShadowItem : public OperationBase {
public:
    static void Describe(Class<M3PRDrawShadowItem>& c);

    void Init(Ref<M3PRDrawShadow> owner, int index, const std::vector<Color>& palette);
    void SetDraw(bool isDraw);
    void SetMyKey(int colour);
    // Runs its completion, and then brings the next part forward.
    void SetComplete();
    // Bound to its areas' completion: once they are all done, the part is.
    void DOComplete();
    void DOScaleBig();
    void DOScaleNormal();

    const std::vector<Ref<M3PRDrawItem>>& Areas() const { return m_OperationEraser; }

private:
    std::vector<Ref<M3PRDrawItem>> m_OperationEraser;
    std::vector<Color> m_BrushColor;
    Ref<Node> m_Trans;
    Vec3 m_InitScale{1};
    Vec2 m_InitPoist{0};
    Vec2 m_BigPositon{0};
    float m_BigRotation = 0;
    Ref<M3PRDrawShadow> m_M3PRDrawShadow;
    int m_Index = 0;
};

} // namespace lk
