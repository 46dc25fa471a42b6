#pragma once

#include "puzzle/operations/ScratchSheet.h"

namespace lk {

// The brush of everything that is rubbed away or painted in: a sheet, the area that the finger rubs in, and a
// stamp of a shape and size. Points are local to the area, whose origin is its centre; sizes are in texels.
//
// A stroke stamps under the finger and halfway back to where it last stamped, so that a quick rub leaves no gaps.
// When a stroke is judged, and what the tool does meanwhile, is for each user to say.
class TextureBrush {
public:
    enum class Shape { Box, Circle };

    // A circle takes radius.x as its radius.
    TextureBrush(ScratchSheet sheet, Vec2 area, glm::ivec2 radius);
    // A brush on the image's own picture, which the image shows from now on, rubbed over the image's own rectangle.
    static TextureBrush On(Image& image, ScratchSheet::Mode mode, glm::ivec2 radius);

    // One stamp, with no stroke.
    void Stamp(Vec2 local, Shape shape);
    // The finger comes down: the first stamp takes the shape given, and the stroke starts there.
    void Begin(Vec2 local, Shape first = Shape::Box);
    // The finger has moved: boxes at the point and halfway back to the last.
    void StrokeTo(Vec2 local);
    bool IsStroking() const { return m_LastPoint.has_value(); }
    void End() { m_LastPoint.reset(); }

    bool IsFinished(float rate) const { return m_Sheet.IsFinished(rate); }
    float Coverage() const { return m_Sheet.Coverage(); }
    // The picture as it started, with no stroke under way.
    void Restore();

    const ScratchSheet& Sheet() const { return m_Sheet; }
    void SetArea(Vec2 area) { m_Area = area; }

private:
    ScratchSheet m_Sheet;
    Vec2 m_Area;
    glm::ivec2 m_Radius;
    std::optional<Vec2> m_LastPoint;
};

} // namespace lk
