#pragma once

#include "engine/base/Math.h"
#include "puzzle/operations/OperationEraser.h"

namespace lk {

// One area of a shadow puppet's part, painted in with the brush in the colour on it. It counts only when nearly all
// of it is painted in its own colour; a wrong colour covers it all the same, and painting over it in the right one
// turns what was painted that colour too.
class M3PRDrawItem : public OperationEraser {
public:
    static void Describe(Class<M3PRDrawItem>& c);

    void BaseInit() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Its part is forward, so that it can be painted.
    void SetDraw(bool isDraw) { m_IsDraw = isDraw; }
    void SetBrushColor(std::vector<Color> palette) { m_BrushColor = std::move(palette); }
    // The colour on the brush, or -1.
    void SetMyKey(int colour) { m_SetMyKey = colour; }
    int RightColour() const { return m_Key; }
    int PaintedColour() const { return m_MyKey; }
    bool IsPaintable() const { return m_IsDraw; }
    // Shows it finished, in its own colour.
    void ShowFinished();

private:
    std::optional<Color> ColourOf(int index) const;

    int m_Key = 0;
    int m_MyKey = -1;
    int m_SetMyKey = -1;
    bool m_IsDraw = false;
    std::vector<Color> m_BrushColor;
    bool m_IsPainting = false;
};

} // namespace lk
