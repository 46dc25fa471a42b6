#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "puzzle/lens/MindVisionItem.h"

namespace lk {

class Image;
class PopBase;

// The lens: a window that follows the finger and shows the hidden items of the room or of the top pop.
// Whether the lens mode is on is GameRoot's flag; the two Show calls do nothing while it is off.
class MindVision : public Component, public DragHandler {
public:
    static void Describe(Class<MindVision>& c);

    void ShowPanelMindVision();
    void ShowPopMindVision();
    // Without a pop it takes the top one.
    void ShowPopMindVision(Ref<PopBase> pop);
    // Hides the lens and puts every revealed item back.
    void HideMindVision();
    // Ends the mode.
    void CloseMindVision();
    void BtnCloseVision();
    void ResetPoint();

    // True for as long as the lens is shown, wherever it is.
    bool IsInMindVision(Vec3 /*position*/ = {}) const { return GetNode().IsActive(); }

    // Hands an event to everything under the pointer but what it hit.
    template <class Handler>
    static void PassEvent(const PointerEvent& event, void (Handler::*method)(const PointerEvent&));

    // The layer that revealed items move into. Nothing between it and the lens may be turned or scaled.
    Ref<Node> m_ItemParent;

private:
    void Update() override;
    void OnBeginDrag(const PointerEvent& event) override;

    void Init();
    void Reveal(Ref<Node> root, MindVisionItem::MindVisionType type);
    void MoveTo(Vec2 position);

    Ref<Image> m_EffectImage;
    Vec2 m_Min{-320, -400};
    Vec2 m_Max{320, 400};

    bool m_Init = false;
    Vec2 m_InitVisionPostint{};
    // Where the finger was in the frame before; none while it is lifted.
    std::optional<Vec2> m_Firstpoint;
};

template <class Handler>
void MindVision::PassEvent(const PointerEvent& event, void (Handler::*method)(const PointerEvent&))
{
    for (const PointerHit& hit : Pointer::RaycastAll(event.position)) {
        if (hit.node != event.hit)
            Pointer::Send(hit.node, method, event);
    }
}

} // namespace lk
