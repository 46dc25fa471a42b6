#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "scene/records/EventTrigger.h"

namespace lk {

// Keeps a picture where a drag left it. Something else on the node, such as a DragBase, does the moving.
class ItemMoveBase : public Component, public DragHandler {
public:
    static void Describe(Class<ItemMoveBase>& c);

    // Puts the picture where it was saved. Bind it to an event, such as the opening of its pop.
    void Init();
    void SetAsLastSibling() { GetNode().SetAsLastSibling(); }
    float GetPointY() const { return GetNode().AnchoredPosition().y; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    bool m_IsBeginTouch = false;

private:
    void Mirror() const;

    std::string m_ItemMoveName;
    EventTrigger m_EndDragCall;
    bool m_IsSave = true;
    // Only the opaque part of the picture takes touches.
    bool m_IsAlpha = true;
    // A second picture that follows this one, such as its copy in the room.
    Ref<Node> m_Maintrans;
};

} // namespace lk
