#pragma once

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace lk {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

inline Rgba8 ToRgba8(Color color)
{
    return Rgba8::From({color.r, color.g, color.b, color.a});
}

// The triangles of a graphic, in its node's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear();
    // Returns the vertex's index.
    int AddVertex(Vec2 position, Vec2 uv = {}, Rgba8 color = {});
    void AddTriangle(int a, int b, int c);
    // Four vertices: top left, top right, bottom right, bottom left.
    void AddQuad(const Rect& area, const Rect& uv = kWholeTexture, Rgba8 color = {});
};

} // namespace lk
