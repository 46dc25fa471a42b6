#pragma once

#include "engine/ui/CanvasPart.h"

namespace lk {

class Camera;

// A layer of the screen: it draws the graphics below it, each parent behind its children and each child behind the
// next. It takes input only if it has a GraphicRaycaster.
//
// A root canvas sizes its node to the screen and lays it on the world's origin, two world units high. It does not
// follow its camera, so moving the camera moves the view. A nested canvas is a layer of its own and keeps its pose.
class Canvas : public CanvasPart {
public:
    static void Describe(Class<Canvas>& c);

    // The nearest canvas at or above the node.
    static Ref<Canvas> Of(Ref<Node> node);
    // Those that show, back to front: by the camera's depth, then by order, then parents first.
    static const std::vector<Ref<Canvas>>& InDrawOrder();

    // A nested canvas without one has its parent's. With none at all it is an overlay, in front of every camera.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { m_Camera = camera; }

    // A nested canvas without one has its parent's.
    int Order() const;
    void SetOrder(int order) { m_Order = order; }

    // Screen units to one unit of the root canvas.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec3 world) const;
    std::optional<Vec2> ScreenToLocal(Ref<Node> node, Vec2 screen) const;

    // Happens by itself every frame; call it to have a change of screen or scaler count at once.
    void FitToScreen();

private:
    // What a root canvas takes over from its node, and gives back when it comes to be nested.
    struct Pose {
        Vec2 anchorMin, anchorMax, position, sizeDelta;
        Vec3 scale;
    };

    void Enlist(CanvasParts& parts) override { parts.canvas = this; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { FitToScreen(); }

    Ref<Canvas> ParentCanvas() const;

    Ref<Camera> m_Camera;
    std::optional<int> m_Order;
    std::optional<Pose> m_OwnPose;
    Vec2 m_FittedSize{};
};

} // namespace lk
