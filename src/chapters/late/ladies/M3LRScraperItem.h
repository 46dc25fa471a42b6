#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzle/operations/TextureBrush.h"
#include "scene/OperationBase.h"

namespace lk {

class Image;

// A misted glass that a cloth wipes clear (or, drawing, a bare one that it paints in), until nearly all of it is
// done. The first touch stamps the chosen shape under the finger; after that, each frame the finger is down, the
// cloth wipes a box a hundred units to the left of the finger, where the tool's face is drawn. How much is done is
// judged as the finger moves.
//
// The rubbing area is `m_trans`; the node of the operation takes the touches, and may reach further than the area so
// that the cloth's face can be brought to every edge of it.
class M3LRScraperItem : public OperationBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    enum class DrawShape { Diamond, Circle };
    enum class DrawType { Eraser, Draw };

    static void Describe(Class<M3LRScraperItem>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float Coverage() const { return m_Brush ? m_Brush->Coverage() : 0; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { m_isEnter = false; }

private:
    void InitTex();
    // The finger, local to the rubbing area; none where it misses the area's plane.
    std::optional<Vec2> FingerPoint() const;
    void PlaceTool() const;
    bool IsDoneRubbing() const;

    DrawShape m_DrawShape = DrawShape::Diamond;
    DrawType m_DrawType = DrawType::Eraser;
    float m_CompleteRate = 0.99f;
    Ref<Image> m_rawImage;
    Ref<Node> m_trans;
    Ref<Image> m_moveItem;
    int m_radiusX = 20;
    int m_radiusY = 20;
    EventTrigger m_FailCall;

    std::optional<TextureBrush> m_Brush;
    bool m_isEnter = false;
};

} // namespace lk
