/*
 * Cuts each axis of the picture into bands that pair a span of the node with a span of the
 * texture; columns crossed with rows give the quads. Nine slices, tiling and straight fills come
 * from cutting, repeating and trimming bands, and the hit test reads the same bands to find its
 * texel. Partial round fills bypass them and draw a fan over the whole picture. Both drawing and
 * hit testing start from PictureRect.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Mesh.h"

#include <numbers>

namespace lk {

namespace {

// A stretch of one axis of the image, and the stretch of the texture that it shows.
struct Band {
    float from, to, uvFrom, uvTo;
};

Vec2 LowBorder(const Sprite& sprite)
{
    return {sprite.border.left, sprite.border.bottom};
}

Vec2 HighBorder(const Sprite& sprite)
{
    return {sprite.border.right, sprite.border.top};
}

std::vector<Band> CutIntoBands(const Sprite* sprite, bool tiled, const Rect& area, int axis)
{
    const float from = area.min[axis];
    const float to = area.max[axis];
    if (!sprite || sprite->size[axis] <= 0)
        return {{from, to, 0, 1}};

    const float size = sprite->size[axis];
    const float low = LowBorder(*sprite)[axis];
    const float high = HighBorder(*sprite)[axis];
    // Borders shrink when there is no room for both.
    const float squeeze = low + high > to - from ? (to - from) / (low + high) : 1;
    // Borders of 20 and 20 in a space of 30 are squeezed by 0.75 to 15 each, which leaves the
    // middle no length. The texture spans are not squeezed.
    const Band middle{from + low * squeeze, to - high * squeeze, low / size, 1 - high / size};

    // Both ends go in before the middle, so the bands are not in order of position and callers
    // must not expect it.
    std::vector<Band> bands{{from, middle.from, 0, middle.uvFrom}, {middle.to, to, middle.uvTo, 1}};
    const float tile = size - low - high;
    // Tiles under one unit would need a huge number of quads, and a tile of 0 would never end the
    // loop.
    if (!tiled || tile < 1) {
        bands.push_back(middle);
        return bands;
    }
    for (float start = middle.from; start < middle.to; start += tile) {
        // The last tile is cut, not squashed: a middle of 100 with tiles of 40 gives 40, 40 and
        // 20, the last showing half of its texture span.
        const float length = std::min(tile, middle.to - start);
        bands.push_back({start, start + length, middle.uvFrom, middle.uvFrom + length / size});
    }
    return bands;
}

// Cuts the bands down to a stretch, and drops those that come to nothing.
void Trim(std::vector<Band>& bands, float from, float to)
{
    // What remains has a positive length, which the division below relies on.
    std::erase_if(bands, [=](const Band& band) { return std::min(band.to, to) <= std::max(band.from, from); });
    for (Band& band : bands) {
        const auto uvAt = [band](float x) {
            return std::lerp(band.uvFrom, band.uvTo, (x - band.from) / (band.to - band.from));
        };
        const float start = std::max(band.from, from);
        const float end = std::min(band.to, to);
        // A band from 0 to 40 that shows 0 to 0.5 of the texture, cut at 30, shows 0 to 0.375.
        band = {start, end, uvAt(start), uvAt(end)};
    }
}

Rect FilledPart(Rect area, FillDirection direction, float amount)
{
    // At an amount of 0.25 and a width of 200, 150 is missing: Right takes it off the maximum and
    // keeps the left 50. The flags pick the axis.
    const Vec2 missing = area.Size() * (1 - amount);
    area.max -= missing * Vec2(direction == FillDirection::Right, direction == FillDirection::Up);
    area.min += missing * Vec2(direction == FillDirection::Left, direction == FillDirection::Down);
    return area;
}

// A fan from the top, with a spoke at every eighth of a turn so that it reaches into the corners.
void AddSector(Mesh& mesh, const Rect& area, float turns, bool clockwise)
{
    const auto add = [&](Vec2 uv) { return mesh.AddVertex(area.min + area.Size() * uv, uv); };
    const auto addSpoke = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 way{std::sin(clockwise ? angle : -angle), std::cos(angle)};
        // Dividing by the larger component pushes the point out to the edge of the square: an
        // eighth of a turn clockwise gives (1, 1), the top right corner.
        return add(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };

    constexpr float kStep = 1.f / 8;
    const int centre = add(Vec2(0.5f));
    int previous = addSpoke(0);
    for (float turn = 0; turn < turns; turn += kStep) {
        // The last spoke stops at the exact amount: 0.3 of a turn has spokes at 0, 0.125, 0.25 and
        // 0.3.
        const int next = addSpoke(std::min(turn + kStep, turns));
        mesh.AddTriangle(centre, std::exchange(previous, next), next);
    }
}

} // namespace

void Image::Describe(Class<Image>& c)
{
    c.Field("sprite", &Image::m_Sprite);
    c.Field("fill", &Image::m_FillAmount);
    c.Field("fill_direction", &Image::m_FillDirection);
    c.Field("tiled", &Image::m_Tiled);
    c.Field("keep_aspect", &Image::m_KeepsAspect);
    c.Field("alpha_hit", &Image::m_AlphaHitThreshold);
    c.Method("SetFillAmount", &Image::SetFillAmount);
    c.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize()
{
    if (m_Sprite)
        GetNode().SetSize(m_Sprite->size);
}

std::optional<float> Image::PreferredSize(int axis)
{
    if (!m_Sprite)
        return std::nullopt;
    // Tiled and bordered pictures suit many sizes, so they state no preference.
    const bool stretchy = m_Tiled || LowBorder(*m_Sprite) + HighBorder(*m_Sprite) != Vec2(0);
    return stretchy ? std::nullopt : std::optional(m_Sprite->size[axis]);
}

// The fill amount plays no part, so the undrawn share of a picture is hit like the rest.
bool Image::HitTest(Vec2 local)
{
    const Texture* texture = MainTexture();
    if (m_AlphaHitThreshold <= 0 || !texture)
        return true;

    const Rect area = PictureRect();
    if (!area.Contains(local))
        return false;
    Vec2 uv{};
    for (int axis = 0; axis < 2; ++axis) {
        for (const Band& band : CutIntoBands(m_Sprite.get(), m_Tiled, area, axis)) {
            // Half-open, so a point on a seam belongs to one band, and a band without length
            // matches nothing and is never divided by.
            if (local[axis] >= band.from && local[axis] < band.to)
                uv[axis] = std::lerp(band.uvFrom, band.uvTo, (local[axis] - band.from) / (band.to - band.from));
        }
    }
    const glm::ivec2 texel(uv * Vec2(texture->Size()));
    return texture->GetPixel(texel.x, texel.y).a >= m_AlphaHitThreshold;
}

void Image::BuildMesh(Mesh& mesh)
{
    const Rect area = PictureRect();
    if (area.Size().x <= 0 || area.Size().y <= 0)
        return;

    const bool clockwise = m_FillDirection == FillDirection::Clockwise;
    // A full round fill goes on to the bands and so keeps its slices and tiles.
    if (m_FillAmount < 1 && (clockwise || m_FillDirection == FillDirection::Anticlockwise)) {
        AddSector(mesh, area, m_FillAmount, clockwise);
        return;
    }

    const Rect filled = FilledPart(area, m_FillDirection, m_FillAmount);
    // Bands are cut from the whole area and trimmed afterwards, so a partial fill uncovers the
    // picture instead of squeezing it.
    std::vector<Band> columns = CutIntoBands(m_Sprite.get(), m_Tiled, area, 0);
    std::vector<Band> rows = CutIntoBands(m_Sprite.get(), m_Tiled, area, 1);
    Trim(columns, filled.min.x, filled.max.x);
    Trim(rows, filled.min.y, filled.max.y);
    for (const Band& y : rows) {
        for (const Band& x : columns)
            mesh.AddQuad({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
    }
}

Rect Image::PictureRect() const
{
    const Rect rect = GetNode().LocalRect();
    if (!m_KeepsAspect || !m_Sprite || m_Sprite->size.x <= 0 || m_Sprite->size.y <= 0)
        return rect;
    const Vec2 ratio = rect.Size() / m_Sprite->size;
    // A sprite of 100 by 50 in a rectangle of 300 by 100 has ratios 3 and 2; the smaller one gives
    // 200 by 100.
    const Vec2 size = m_Sprite->size * std::min(ratio.x, ratio.y);
    // Local coordinates start at the pivot, so the pivot also shares out the spare room: 0.5
    // centres the picture.
    const Vec2 corner = -size * GetNode().Pivot();
    return {corner, corner + size};
}

} // namespace lk
