#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/TextureCache.h"

#include <map>

namespace lk {

// Draws draw lists with OpenGL ES 3. A context must be current for as long as it lives.
class Renderer {
public:
    // Long enough for a small picture, such as the next of an animation, to be decoded within its frame.
    static constexpr std::chrono::milliseconds kFramePatience{2};

    Renderer();

    // Whether this is what was drawn last, so that the picture can stay as it is.
    bool IsShowing(const DrawList& list) const { return list == m_Shown; }
    // Fetches the list's pictures. True once it has them all; false if some are still decoding after `patience`.
    bool Prepare(const DrawList& list, Viewport viewport, std::chrono::milliseconds patience = kFramePatience);
    // Waits for any picture that is not ready, clears the whole framebuffer and draws.
    void Draw(const DrawList& list, GLuint framebuffer, Viewport viewport);

    TextureCache& Textures() { return m_Textures; }

private:
    void UploadGeometry(const DrawList& list);
    void LetGoOfSampledTextures();
    void SelectTarget(GLuint framebuffer, Viewport viewport);
    void BeginFilterLayer(glm::ivec2 size);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    const Program& ProgramOf(const DrawList::Batch& batch);
    void ApplyFilters(const FilterSettings& filters);
    void SetClip(const DrawList::Box& clip, glm::vec2 screenSize) const;
    const Program& ProgramFor(const Shader& shader, std::size_t textureCount);

    TextureCache m_Textures;
    std::map<std::pair<const Shader*, std::size_t>, Program> m_Programs;
    GlVertexArray m_Geometry;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
    GlVertexArray m_FullScreen;
    GlBuffer m_FullScreenVertices;
    std::optional<RenderTarget> m_FilterLayer;
    Viewport m_Viewport;
    DrawList m_Shown;
};

} // namespace lk
