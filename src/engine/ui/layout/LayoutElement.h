#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Tells the layout above the node, and a size fitter on it, what size it is to have, or to leave it alone.
class LayoutElement : public Component {
public:
    static void Describe(Class<LayoutElement>& c)
    {
        c.Field("width", &LayoutElement::m_Width);
        c.Field("height", &LayoutElement::m_Height);
        c.Field("ignore", &LayoutElement::m_Ignored);
    }

    std::optional<float> PreferredSize(int axis) const { return axis == 0 ? m_Width : m_Height; }
    void SetPreferredWidth(std::optional<float> width) { m_Width = width; }
    void SetPreferredHeight(std::optional<float> height) { m_Height = height; }

    bool IsIgnored() const { return m_Ignored; }
    void SetIgnored(bool ignored) { m_Ignored = ignored; }

private:
    std::optional<float> m_Width;
    std::optional<float> m_Height;
    bool m_Ignored = false;
};

} // namespace lk
