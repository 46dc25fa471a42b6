/*
 * Plays a draw list back as GL calls. Draw first has the texture cache fetch every picture, then
 * uploads the geometry and goes through the batches in order, setting target, clip and stencil
 * before each one. Filtered batches go to an offscreen layer, which an ApplyFilters batch later
 * paints onto the real target. Programs are compiled on first use and kept. The helpers share GL
 * state: m_Geometry is expected to stay bound between batches, and m_Viewport must describe the
 * current target.
 */
#include "engine/render/gl/Renderer.h"

#include <cmath>
#include <cstddef>

namespace lk {
namespace {

using ScreenVertex = DrawList::ScreenVertex;
using Step = DrawList::Action;

// The filters' clock wraps before a float grows too coarse to move smoothly.
constexpr float kFilterPeriod = 3600;

// One triangle that covers a screen of size 1.
constexpr std::array<ScreenVertex, 3> kFullScreen{
    {{{0, 0}, {0, 0}, {}, 0}, {{2, 0}, {2, 0}, {}, 0}, {{0, 2}, {0, 2}, {}, 0}}};

// With a buffer bound, GL takes its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// Leaves both the array and the buffer bound, which the constructor relies on when it fills the
// full-screen buffer.
void DescribeVertices(const GlVertexArray& array, const GlBuffer& buffer)
{
    glBindVertexArray(array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Only the colour bytes are normalized, 255 becoming 1.0. A slot of 3 must reach the
        // shader as 3.0.
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(ScreenVertex),
                              BufferOffset(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, premultiplied));
    attribute(3, 1, GL_UNSIGNED_INT, offsetof(ScreenVertex, textureSlot));
}

void Clear(float alpha)
{
    // The scissor box and the colour mask also limit glClear, so what an earlier batch left set
    // would spare part of the target. The scissor test is left on for SetClip.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// The stencil holds, for each pixel, the number of nested masks that it lies in.
void SetStencil(const DrawList::State& state)
{
    const bool shapesMask = state.action == Step::AddToMask || state.action == Step::RemoveFromMask;
    glColorMask(!shapesMask, !shapesMask, !shapesMask, !shapesMask);
    // A shape that makes a mask needs the test even at depth 0, since the stencil operation works
    // only while the test is enabled.
    if (!shapesMask && state.maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Only pixels whose count equals maskDepth pass. Adding at depth 1 turns 1 into 2, and a
    // second triangle over the same pixel then fails the test, so overlapping shapes count once.
    // Removing at depth 2 turns 2 back into 1.
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !shapesMask ? GL_KEEP : state.action == Step::AddToMask ? GL_INCR : GL_DECR);
}

} // namespace

Renderer::Renderer()
{
    DescribeVertices(m_FullScreen, m_FullScreenVertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kFullScreen), kFullScreen.data(), GL_STATIC_DRAW);
    DescribeVertices(m_Geometry, m_Vertices);
    // The index buffer binding is part of the vertex array, so it is recorded in m_Geometry, which
    // is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.Name());
    m_Textures.OnDropped([this] { LetGoOfSampledTextures(); });
}

// A draw that samples only white, and is clipped to no pixel at all.
void Renderer::LetGoOfSampledTextures()
{
    if (m_Programs.empty())
        return;
    // Any program will do, as no pixel is drawn. White goes on all units because the last draw may
    // have sampled from any of them.
    const auto& [key, program] = *m_Programs.begin();
    for (std::size_t unit = 0; unit < DrawList::kTexturesPerBatch; ++unit)
        m_Textures.Get(nullptr).Bind(static_cast<int>(unit));
    const std::array<glm::vec2, DrawList::kTexturesPerBatch> uvScales{};
    program.Use({1, 1}, glm::mat3x2(1), std::array<glm::vec4, Shader::kMaxProperties>{},
                std::span(uvScales).first(key.second));
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glBindVertexArray(m_FullScreen.Name());
    glDrawArrays(GL_TRIANGLES, 0, kFullScreen.size());
    glBindVertexArray(m_Geometry.Name());
}

bool Renderer::Prepare(const DrawList& list, Viewport viewport, std::chrono::milliseconds patience)
{
    const float pixelsPerUnit = static_cast<float>(viewport.size.y) / list.ScreenSize().y;
    return m_Textures.Require(list.Textures(), pixelsPerUnit, std::chrono::steady_clock::now() + patience);
}

void Renderer::Draw(const DrawList& list, GLuint framebuffer, Viewport viewport)
{
    // A new program is compiled here while new pictures are decoded on other threads.
    if (!Prepare(list, viewport, std::chrono::milliseconds(0))) {
        for (const DrawList::Batch& batch : list.Batches())
            ProgramOf(batch);
    }
    while (!Prepare(list, viewport, std::chrono::seconds(1))) {}
    UploadGeometry(list);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole: white at half alpha is (0.5, 0.5,
    // 0.5, 0.5), and gives 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SelectTarget(framebuffer, viewport);
    Clear(1);

    bool onFilterLayer = false;
    bool usedFilterLayer = false;
    for (const DrawList::Batch& batch : list.Batches()) {
        // Each run of filtered batches starts on a cleared layer. The ApplyFilters batch must
        // itself be unfiltered, so that the target is switched back first: GL does not define
        // sampling a texture that is being drawn to.
        if (batch.state.filtered && !onFilterLayer)
            BeginFilterLayer(viewport.size);
        else if (!batch.state.filtered && onFilterLayer)
            SelectTarget(framebuffer, viewport);
        onFilterLayer = batch.state.filtered;
        usedFilterLayer |= onFilterLayer;

        // Comes after the choice of target, because the clip is worked out from m_Viewport.
        SetClip(batch.state.clip, list.ScreenSize());
        SetStencil(batch.state);
        if (batch.state.action == Step::ApplyFilters)
            ApplyFilters(batch.state.filters);
        else
            DrawBatch(list, batch);
    }

    // An overlay may draw next.
    SetStencil({});
    glDisable(GL_SCISSOR_TEST);
    if (!usedFilterLayer)
        m_FilterLayer.reset();
    // Set last, so that a list whose drawing threw is not recorded as shown.
    m_Shown = list;
}

void Renderer::UploadGeometry(const DrawList& list)
{
    // The vertex array must be bound first, because GL_ELEMENT_ARRAY_BUFFER refers to the index
    // buffer of the bound array. It stays bound for DrawBatch.
    glBindVertexArray(m_Geometry.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Indices())), list.Indices().data(),
                 GL_STREAM_DRAW);
}

void Renderer::SelectTarget(GLuint framebuffer, Viewport viewport)
{
    m_Viewport = viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
}

void Renderer::BeginFilterLayer(glm::ivec2 size)
{
    if (!m_FilterLayer || m_FilterLayer->Size() != size)
        m_FilterLayer.emplace(size);
    // The layer is only as large as the viewport, so its corner is 0 wherever the viewport lies in
    // the window.
    SelectTarget(m_FilterLayer->Framebuffer(), {{}, size});
    Clear(0);
}

const Program& Renderer::ProgramOf(const DrawList::Batch& batch)
{
    // Just two counts are used, one or the full number, so a shader needs at most two programs.
    // DrawBatch must work out the same count.
    const std::size_t textureCount = batch.textureCount == 1 ? 1 : DrawList::kTexturesPerBatch;
    if (batch.state.action == Step::ApplyFilters)
        return ProgramFor(Program::FilterShader(), 1);
    return ProgramFor(batch.state.action == Step::Draw ? *batch.state.shader : Program::MaskShader(), textureCount);
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch)
{
    const std::size_t textureCount = batch.textureCount == 1 ? 1 : DrawList::kTexturesPerBatch;
    std::array<glm::vec2, DrawList::kTexturesPerBatch> uvScales{};
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        // Slots that the batch leaves over get white, so every sampler of the full program has a
        // texture.
        const GlTexture& texture = m_Textures.Get(
            slot < batch.textureCount ? list.Textures()[batch.firstTexture + slot].texture.get() : nullptr);
        texture.Bind(static_cast<int>(slot));
        uvScales[slot] = texture.UvScale();
    }

    const DrawList::State& state = batch.state;
    ProgramOf(batch).Use(list.ScreenSize(), state.toLocal, state.properties, std::span(uvScales).first(textureCount));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void Renderer::ApplyFilters(const FilterSettings& filters)
{
    const glm::vec2 size = m_FilterLayer.value().Size();
    // The order must match the properties of FilterShader: shield, glitch, gray, water, then time
    // and aspect.
    const std::array properties{glm::vec4(filters.shield, filters.glitch, filters.gray, filters.water),
                                glm::vec4(std::fmod(filters.time, kFilterPeriod), size.x / size.y, 0, 0)};
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_FilterLayer->Color());
    // A RenderTarget has no padding, so its uv scale is 1.
    ProgramFor(Program::FilterShader(), 1).Use({1, 1}, glm::mat3x2(1), properties, std::array{glm::vec2(1)});
    glBindVertexArray(m_FullScreen.Name());
    glDrawArrays(GL_TRIANGLES, 0, kFullScreen.size());
    glBindVertexArray(m_Geometry.Name());
}

void Renderer::SetClip(const DrawList::Box& clip, glm::vec2 screenSize) const
{
    const glm::vec2 scale = glm::vec2(m_Viewport.size) / screenSize;
    // Edges are rounded, not sizes, so two clips that share an edge leave no gap between them. At
    // 1.25 pixels a unit, 9 to 21 becomes 11 to 26, which is 15 pixels.
    const glm::ivec2 min = glm::round(clip.min * scale);
    const glm::ivec2 max = glm::round(clip.max * scale);
    glScissor(m_Viewport.corner.x + min.x, m_Viewport.corner.y + min.y, max.x - min.x, max.y - min.y);
}

const Program& Renderer::ProgramFor(const Shader& shader, std::size_t textureCount)
{
    // The key is the shader's address, so a Shader must stay in place for as long as the renderer
    // may use it. A map keeps its elements where they are, so references handed out earlier stay
    // valid as programs are added.
    return m_Programs.try_emplace({&shader, textureCount}, shader, textureCount).first->second;
}

} // namespace lk
