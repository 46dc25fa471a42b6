#pragma once

#include "scene/DragBase.h"

namespace lk {

// A lens to drag about. Its mask follows it and shows a larger picture, which moves against it.
class MagnifierBase : public DragBase {
public:
    static void Describe(Class<MagnifierBase>& c);

    void Init() override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    Ref<Node> m_MaskTrans;
    Ref<Node> m_BigPicTrans;
    // How much larger the picture is. Along an axis where this is 0 the lens stays put.
    Vec2 m_PixelRate{0};
    Vec2 m_MagnifierRegionPos{0};
};

} // namespace lk
