/*
 * Collects a frame's meshes in shared vertex, index and texture arrays, and groups them into
 * batches. AddVertices brings a mesh to the screen, drops it if it cannot show, and finds it a
 * batch through StateFor and JoinBatch; the caller then adds indices and closes them. Only the
 * last batch can take more, because the drawing order must hold. The current clip, masks and
 * filters go into each state, so changing them starts a new batch. Reset must come first, as it
 * lays down the clip that the others rely on.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace lk {
namespace {

// Choosing among textures costs time for every pixel, dearly so without a graphics card. A mesh that covers more than
// this share of the screen is cheaper in a batch of its own.
constexpr float kLargeShare = 0.12f;

// Two triangles, 0-1-2 and 2-3-0, that share the diagonal.
constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 2, 3, 0};

// Element must have no padding, whose stray bytes could make equal lists differ. Empty vectors are
// settled first, as their data may be null.
template <class Element>
bool SameBytes(const std::vector<Element>& a, const std::vector<Element>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Element)) == 0);
}

DrawList::Box Intersection(const DrawList::Box& a, const DrawList::Box& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

float Area(const DrawList::Box& box)
{
    // Boxes that do not meet intersect to one turned inside out. Unclamped, sides of -2 and -3
    // would multiply to an area of 6.
    return std::max(box.max.x - box.min.x, 0.f) * std::max(box.max.y - box.min.y, 0.f);
}

Rgba8 Premultiplied(Rgba8 own, const glm::vec4& tint)
{
    const glm::vec4 color = own.ToColor() * tint;
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return Rgba8::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

// The share of its texture that a mesh shows; never zero.
glm::vec2 UvSpan(std::span<const Vertex> vertices)
{
    DrawList::Box uvs{vertices.front().uv, vertices.front().uv};
    for (const Vertex& vertex : vertices)
        uvs = {glm::min(uvs.min, vertex.uv), glm::max(uvs.max, vertex.uv)};
    // The floor keeps the division in AddVertices finite when all corners share one uv.
    return glm::max(uvs.max - uvs.min, 0.001f);
}

// A texture set on the material under its shader's texture property takes precedence over the
// paint's own.
const Texture* TextureOf(const Paint& paint)
{
    if (paint.material) {
        if (const auto& replacement = paint.material->GetTexture(paint.material->GetShader().textureProperty))
            return replacement.get();
    }
    return paint.texture;
}

} // namespace

void DrawList::Reset(glm::vec2 screenSize)
{
    m_ScreenSize = screenSize;
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
    m_Textures.clear();
    // The whole screen is the lowest clip, so m_Clips.back() is valid as long as each PopClip has
    // its PushClip.
    m_Clips.assign(1, {{}, screenSize});
    m_Masks.clear();
    m_ShapingMask = false;
    m_Filters = {};
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Paint& paint)
{
    auto first = static_cast<std::uint32_t>(m_Vertices.size());
    if (!AddVertices(vertices, paint, first))
        return;
    // Starts from `first` as AddVertices left it, which may be 0. With `first` at 10 the first
    // quad gets 10, 11, 12, 12, 13, 10. One to three vertices left over at the end get no
    // triangles.
    for (; first + 4 <= m_Vertices.size(); first += 4) {
        for (const std::uint32_t corner : kQuadCorners)
            m_Indices.push_back(first + corner);
    }
    CloseIndices();
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                            const Paint& paint)
{
    // Checked before anything is added, so the list is unchanged when this throws.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::out_of_range("A mesh's triangles do not fit its vertices");
    auto first = static_cast<std::uint32_t>(m_Vertices.size());
    if (!AddVertices(vertices, paint, first))
        return;
    for (const std::uint16_t index : indices)
        m_Indices.push_back(first + index);
    CloseIndices();
}

// False, and nothing is added, if none of it would show. What it hides is taken out, and `first` then moves.
bool DrawList::AddVertices(std::span<const Vertex> vertices, const Paint& paint, std::uint32_t& first)
{
    // The shape of a mask counts whatever its colour, so a transparent tint does not rule it out.
    if (vertices.empty() || (paint.tint.a <= 0 && !m_ShapingMask))
        return false;

    const glm::vec2 across = paint.toScreen[0], up = paint.toScreen[1], origin = paint.toScreen[2];
    Box bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    bool visible = m_ShapingMask;
    Rgba8 own = vertices.front().color;
    Rgba8 color = Premultiplied(own, paint.tint);
    for (const Vertex& vertex : vertices) {
        const float x = across.x * vertex.position.x + up.x * vertex.position.y + origin.x;
        const float y = across.y * vertex.position.x + up.y * vertex.position.y + origin.y;
        bounds = {{std::min(bounds.min.x, x), std::min(bounds.min.y, y)},
                  {std::max(bounds.max.x, x), std::max(bounds.max.y, y)}};
        // The tinted colour is worked out again only when the vertex colour changes, which spares
        // the work for meshes of one colour.
        if (vertex.color != own) {
            own = vertex.color;
            color = Premultiplied(own, paint.tint);
        }
        visible |= color.a > 0;
        m_Vertices.push_back({{x, y}, vertex.uv, color, 0});
    }

    // Measured within the clip, so a mesh wholly outside it, or one squeezed to a line, has no
    // area. The vertices already appended are then taken back.
    const float area = Area(Intersection(bounds, m_Clips.back()));
    if (!visible || !(area > 0)) {
        m_Vertices.resize(first);
        return false;
    }

    const State state = StateFor(paint);
    // Everything earlier goes, and this mesh's vertices slide to the front. That is why `first`
    // becomes 0 and the callers must read it only after this call.
    if (HidesEverything(std::span(m_Vertices).subspan(first), bounds, state, TextureOf(paint))) {
        m_Vertices.erase(m_Vertices.begin(), m_Vertices.begin() + first);
        m_Indices.clear();
        m_Batches.clear();
        m_Textures.clear();
        first = 0;
    }

    // On a screen of 1000 by 500 the limit is 60000, so a mesh showing 300 by 250 counts as large.
    const bool large = area > kLargeShare * m_ScreenSize.x * m_ScreenSize.y;
    const std::uint32_t slot = JoinBatch(state, TextureOf(paint), large);
    for (ScreenVertex& vertex : std::span(m_Vertices).subspan(first))
        vertex.textureSlot = slot;

    // A mesh 100 units wide that shows half of its texture's width puts the whole picture at 200.
    // Over several uses in a batch the largest counts.
    if (TextureUse& use = m_Textures[m_Batches.back().firstTexture + slot]; use.texture && !use.texture->IsWritable())
        use.extent = glm::max(use.extent, (bounds.max - bounds.min) / UvSpan(vertices));
    return true;
}

// An opaque rectangle of plain colour over the whole screen, such as a film's or a window's ground, hides all that
// came before it, whose pictures then need not be held.
bool DrawList::HidesEverything(std::span<const ScreenVertex> mesh, const Box& bounds, const State& state,
                               const Texture* texture) const
{
    const Box screen{{}, m_ScreenSize};
    // The comparison with a plain state also rules out masks and filters. No mask is then open
    // whose batch numbers would point at removed batches.
    if (mesh.size() != 4 || texture || state != State{.clip = screen, .shader = &Shader::Default()}
        || m_Clips.size() != 1 || !(bounds.min.x <= 0 && bounds.min.y <= 0) || !(bounds.max.x >= m_ScreenSize.x)
        || !(bounds.max.y >= m_ScreenSize.y))
        return false;
    // A turned quad can have bounds that cover the screen and still leave its corners bare, so
    // each vertex must lie on a corner of the bounds.
    return std::ranges::all_of(mesh, [&](const ScreenVertex& corner) {
        return corner.premultiplied.a == 255 && (corner.position.x == bounds.min.x || corner.position.x == bounds.max.x)
               && (corner.position.y == bounds.min.y || corner.position.y == bounds.max.y);
    });
}

DrawList::State DrawList::StateFor(const Paint& paint) const
{
    State state{.filtered = m_Filters.Any(),
                .maskDepth = static_cast<int>(m_Masks.size()),
                .clip = m_Clips.back(),
                .shader = &Shader::Default()};
    if (m_ShapingMask) {
        // A mask's shape ignores the material's shader. Its depth is still that of the masks
        // around it, since EndMask has yet to add this one.
        state.action = Action::AddToMask;
    } else if (paint.material && paint.material->GetShader().source != state.shader->source) {
        state.shader = &paint.material->GetShader();
        for (std::size_t i = 0; i < state.shader->properties.size(); ++i)
            state.properties.at(i) = paint.material->GetVector(state.shader->properties[i].name);
        const glm::mat3 toScreen(paint.toScreen);
        // The transform enters the state only for a shader with properties. Set for others too, it
        // would split batches at each differently placed graphic. A determinant of zero has no
        // inverse, and toLocal then stays at its default.
        if (!state.shader->properties.empty() && glm::determinant(toScreen) != 0)
            state.toLocal = glm::mat3x2(glm::inverse(toScreen));
    }
    return state;
}

// Makes the last batch one that can draw this, and returns the texture's slot in it.
std::uint32_t DrawList::JoinBatch(const State& state, const Texture* texture, bool large)
{
    // These draws use one texture for the whole batch: large meshes, mask shapes, and meshes with
    // a shader of their own.
    const bool singleTexture = large || state.action != Action::Draw || state.shader != &Shader::Default();
    const auto addTexture = [&] {
        // Holds a share of the texture, so that it outlives the list's use of it, and notes its
        // revision, so that a changed picture makes two lists unequal. A batch's textures lie side
        // by side, which works because only the last batch is ever extended.
        m_Textures.push_back(texture ? TextureUse{texture->shared_from_this(), texture->Revision()} : TextureUse{});
        return m_Batches.back().textureCount++;
    };

    if (!m_Batches.empty() && m_Batches.back().state == state) {
        Batch& batch = m_Batches.back();
        if (!singleTexture || batch.textureCount == 1) {
            for (std::uint32_t slot = 0; slot < batch.textureCount; ++slot) {
                if (m_Textures[batch.firstTexture + slot].texture.get() == texture) {
                    // Once a large mesh has joined, the batch must stay with its one texture, so
                    // later meshes with another texture are turned away.
                    batch.singleTexture |= singleTexture;
                    return slot;
                }
            }
        }
        if (!singleTexture && !batch.singleTexture && batch.textureCount < kTexturesPerBatch)
            return addTexture();
    }

    m_Batches.push_back({.state = state,
                         .firstIndex = static_cast<std::uint32_t>(m_Indices.size()),
                         .firstTexture = static_cast<std::uint32_t>(m_Textures.size()),
                         .singleTexture = singleTexture});
    return addTexture();
}

void DrawList::CloseIndices()
{
    // Counts from the batch's first index to the end of the array, so it must follow each mesh's
    // indices, before another batch is opened.
    Batch& batch = m_Batches.back();
    batch.indexCount = static_cast<std::uint32_t>(m_Indices.size()) - batch.firstIndex;
}

void DrawList::PushClip(glm::vec2 min, glm::vec2 max)
{
    // Cutting with the clip below means that an inner clip can shrink the visible part but never
    // widen it.
    m_Clips.push_back(Intersection({min, max}, m_Clips.back()));
}

void DrawList::PopClip()
{
    m_Clips.pop_back();
}

void DrawList::BeginMask()
{
    m_ShapingMask = true;
    m_ShapeStart = m_Batches.size();
}

void DrawList::EndMask()
{
    m_ShapingMask = false;
    // Notes the shape's batches as a range, end excluded, for PopMask to repeat. A shape that left
    // no batch gives an empty range, and nothing is repeated.
    m_Masks.push_back({m_ShapeStart, m_Batches.size()});
}

// The shape is drawn a second time, to take it out of the stencil again.
void DrawList::PopMask()
{
    const Mask mask = m_Masks.back();
    for (std::size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
        // A copy and not a reference, because push_back may move the batches. It points to the
        // same indices and textures, so no geometry is added.
        Batch removal = m_Batches[i];
        removal.state.action = Action::RemoveFromMask;
        // Counts this mask as well, as it is popped only afterwards: a shape added at depth 0 is
        // removed at depth 1.
        removal.state.maskDepth = static_cast<int>(m_Masks.size());
        m_Batches.push_back(removal);
    }
    m_Masks.pop_back();
}

void DrawList::BeginFilters(const FilterSettings& filters)
{
    m_Filters = filters;
}

void DrawList::EndFilters()
{
    // If nothing filtered was drawn last there is nothing to bring to the screen, and no batch is
    // added. The batch has no indices and covers the lowest clip, the whole screen.
    if (!m_Batches.empty() && m_Batches.back().state.filtered)
        m_Batches.push_back({.state = {.action = Action::ApplyFilters, .clip = m_Clips.front(), .filters = m_Filters}});
    m_Filters = {};
}

bool DrawList::operator==(const DrawList& other) const
{
    return m_ScreenSize == other.m_ScreenSize && SameBytes(m_Vertices, other.m_Vertices)
           && SameBytes(m_Indices, other.m_Indices) && m_Batches == other.m_Batches && m_Textures == other.m_Textures;
}

} // namespace lk
