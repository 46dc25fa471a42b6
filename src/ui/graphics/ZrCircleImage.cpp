#include "ui/graphics/ZrCircleImage.h"

#include "engine/ui/graphics/Mesh.h"

#include <numbers>

namespace lk {

namespace {

constexpr Rgba8 GRAY_COLOR{60, 60, 60, 255};

// Halves round to even.
std::uint8_t ToByte(float share)
{
    return static_cast<std::uint8_t>(std::nearbyint(255 * glm::clamp(share, 0.f, 1.f)));
}

// The centre goes from grey to white as more of the disc is shown.
Rgba8 GetOriginColor(float showPercent)
{
    const auto lighten = [showPercent](std::uint8_t grey) {
        return static_cast<std::uint8_t>(grey + ToByte(glm::clamp(showPercent, 0.f, 1.f) * (1 - grey / 255.f)));
    };
    return {lighten(GRAY_COLOR.r), lighten(GRAY_COLOR.g), lighten(GRAY_COLOR.b), 255};
}

// An edge includes one end and not the other, so a point that is level with a corner counts it once.
bool IsYInRang(float y, Vec2 a, Vec2 b)
{
    return (a.y > y) != (b.y > y);
}

float GetX(float y, Vec2 a, Vec2 b)
{
    return b.x + (a.x - b.x) * (y - b.y) / (a.y - b.y);
}

// How many edges of the outline lie to the right of the point.
int GetCrossPointNum(Vec2 point, std::span<const Vertex> outline)
{
    int crossings = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i].position;
        const Vec2 b = outline[(i + 1) % outline.size()].position;
        if (IsYInRang(point.y, a, b) && point.x < GetX(point.y, a, b))
            ++crossings;
    }
    return crossings;
}

// The part of the texture inside the sprite's border.
Rect InnerUv(const Sprite* sprite)
{
    if (!sprite)
        return {};
    const Sprite::Border& border = sprite->border;
    return {Vec2(border.left, border.bottom) / sprite->size, 1.f - Vec2(border.right, border.top) / sprite->size};
}

} // namespace

void ZrCircleImage::Describe(Class<ZrCircleImage>& c)
{
    c.Field("segements", &ZrCircleImage::segements);
    c.Field("showPercent", &ZrCircleImage::showPercent);
    c.Field("accurateRaycast", &ZrCircleImage::accurateRaycast);
}

bool ZrCircleImage::HitTest(Vec2 local)
{
    if (!accurateRaycast)
        return Image::HitTest(local);
    const std::span<const Vertex> vertices = GetMesh().vertices;
    return !vertices.empty() && GetCrossPointNum(local, vertices.subspan(1)) % 2 == 1;
}

void ZrCircleImage::BuildMesh(Mesh& mesh)
{
    const Rect rect = GetNode().LocalRect();
    if (segements <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;

    const Rect uv = InnerUv(GetSprite().get());
    const Color color = GetColor();
    const Rgba8 shown{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const auto count = static_cast<float>(segements);
    const int coloured = showPercent == 0 ? 0 : static_cast<int>(std::floor(showPercent * count)) + 1;

    mesh.AddVertex(rect.Centre(), uv.Centre(), GetOriginColor(showPercent));
    for (int i = 0; i <= segements; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / count;
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * rect.Size().x / 2.f;
        mesh.AddVertex(rect.Centre() + offset, uv.Centre() + offset * uv.Size() / rect.Size(),
                       i < coloured ? shown : GRAY_COLOR);
    }
    for (int i = 1; i <= segements; ++i)
        mesh.AddTriangle(i, 0, i == segements ? 1 : i + 1);
}

} // namespace lk
