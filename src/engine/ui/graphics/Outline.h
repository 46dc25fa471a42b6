#pragma once

#include "engine/ui/CanvasPart.h"

namespace lk {

class DrawList;
struct Paint;

// While it is enabled, a line round the opaque part of the node's graphic.
class Outline : public CanvasPart {
public:
    static void Describe(Class<Outline>& c);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetWidth(float width) { m_Width = width; }

    void DrawBehind(Graphic& graphic, DrawList& list, Paint paint) const;

protected:
    virtual bool IsShown() const { return true; }

private:
    void Enlist(CanvasParts& parts) override { parts.outline = IsEnabled() && IsShown() ? this : parts.outline; }

    Color m_Color{1, 0.84f, 0.45f, 1};
    float m_Width = 4;
};

// An outline that marks something as chosen, and so starts hidden.
class OutlineEx : public Outline {
public:
    static void Describe(Class<OutlineEx>& c);

    bool IsShown() const override { return m_Shown; }
    void SetShowOutline(bool show) { m_Shown = show; }

private:
    bool m_Shown = false;
};

} // namespace lk
