#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzle/operations/TextureBrush.h"
#include "scene/OperationBase.h"

namespace lk {

// A picture that the finger rubs away or paints in. It completes when the finger lifts with nearly all of it covered.
// The picture's pivot must be its centre.
class OperationEraser : public OperationBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    enum class DrawShape { Diamond, Circle };
    enum class DrawType { Eraser, Draw };

    static void Describe(Class<OperationEraser>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { m_isEnter = false; }

    // Stamps under the finger, and goes on doing so each frame while m_isEnter.
    void BeginStroke();
    // Whether the stroke has finished the picture.
    bool EndStroke();

    DrawShape m_DrawShape = DrawShape::Diamond;
    DrawType m_DrawType = DrawType::Eraser;
    int m_BrushScale = 40;
    float m_CompleteRate = 0.99f;
    std::string m_RubSound;
    EventTrigger m_FailCall;
    // The tool that shows under the finger.
    Ref<Image> m_moveItem;
    // For derived operations: the finished picture.
    Ref<Image> m_CompleteItem;

    Ref<Image> m_rawImage;
    bool m_isEnter = false;

private:
    void InitTex();
    std::optional<Vec2> FingerPoint() const;

    std::optional<TextureBrush> m_Brush;
};

} // namespace lk
