/*
 * Collects vertices and the 16-bit indices that join them into triangles; a quad is four vertices
 * shared by two triangles.
 */
#include "engine/ui/graphics/Mesh.h"

#include <limits>

namespace lk {

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
}

int Mesh::AddVertex(Vec2 position, Vec2 uv, Rgba8 color)
{
    vertices.push_back({position, uv, color});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c)
{
    // What the indices cannot reach is left out.
    if (std::max({a, b, c}) > std::numeric_limits<std::uint16_t>::max())
        return;
    // The vertices of a triangle that was left out stay, so indices already handed out remain
    // valid.
    for (const int index : {a, b, c})
        indices.push_back(static_cast<std::uint16_t>(index));
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Rgba8 color)
{
    // Y points up, so max.y is the top. With first = 4 the triangles are 4, 5, 6 and 6, 7, 4.
    const int first = AddVertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color);
    AddVertex(area.max, uv.max, color);
    AddVertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color);
    AddVertex(area.min, uv.min, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace lk
