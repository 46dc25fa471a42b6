/*
 * Turns finger positions into stamps on a ScratchSheet. Begin, StrokeTo and single stamps all
 * convert their point in Stamp, while m_LastPoint both marks a stroke under way and gives StrokeTo
 * the far end for its midpoint.
 */
#include "puzzle/operations/TextureBrush.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

TextureBrush::TextureBrush(ScratchSheet sheet, Vec2 area, glm::ivec2 radius)
    : m_Sheet(std::move(sheet))
    , m_Area(area)
    , m_Radius(radius)
{
    if (area.x <= 0 || area.y <= 0)
        throw std::invalid_argument("a brush needs an area to rub in");
}

TextureBrush TextureBrush::On(Image& image, ScratchSheet::Mode mode, glm::ivec2 radius)
{
    return {ScratchSheet::ShownBy(image, mode), image.GetNode().Size(), radius};
}

void TextureBrush::Stamp(Vec2 local, Shape shape)
{
    const glm::ivec2 centre = m_Sheet.TexelAt(local, m_Area);
    if (shape == Shape::Circle)
        m_Sheet.StampCircle(centre, m_Radius.x);
    else
        m_Sheet.StampBox(centre, m_Radius);
}

void TextureBrush::Begin(Vec2 local, Shape first)
{
    Stamp(local, first);
    m_LastPoint = local;
}

void TextureBrush::StrokeTo(Vec2 local)
{
    Stamp(local, Shape::Box);
    // From (0, 0) to (40, 0) the second box lands at (20, 0). Without a Begin there is no last
    // point, so the first move stamps once and starts the stroke itself.
    if (m_LastPoint)
        Stamp((*m_LastPoint + local) / 2.0f, Shape::Box);
    m_LastPoint = local;
}

void TextureBrush::Restore()
{
    End();
    m_Sheet.Restore();
}

} // namespace lk
