#pragma once

#include "engine/render/FilterSettings.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Shader.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace lk {

class Material;
class Texture;

// A corner of a mesh, in the coordinates of its graphic. uv (0, 0) is the texture's bottom left.
struct Vertex {
    glm::vec2 position{};
    glm::vec2 uv{};
    Rgba8 color{};
};

// How a mesh is drawn.
struct Paint {
    // None draws plain colour.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    // From the mesh's coordinates to screen units, whose origin is the bottom left: toScreen * vec3(position, 1).
    glm::mat3x2 toScreen{1};
    // Multiplies the vertex colours; not premultiplied.
    glm::vec4 tint{1};
};

// Everything that one frame shows, back to front, merged into as few batches as possible. It knows nothing of GL,
// and allocates nothing once it has held a frame as large. What is transparent or out of sight is left out.
class DrawList {
public:
    void Reset(glm::vec2 screenSize);

    // Four vertices to a quad, in order round its edge.
    void AddQuads(std::span<const Vertex> vertices, const Paint& paint);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint);

    // Clips to a rectangle in screen units, within the present clip.
    void PushClip(glm::vec2 min, glm::vec2 max);
    void PopClip();

    // What is added between BeginMask and EndMask is not shown. It is the shape (where its texture is at least half
    // opaque, whatever its colour) to which everything is confined until PopMask. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    // What is added between these goes through a camera's filters; with none on they cost nothing. They do not nest.
    void BeginFilters(const FilterSettings& filters);
    void EndFilters();

    // Equal lists give equal pictures.
    bool operator==(const DrawList& other) const;

    // The rest is for the renderer. Each batch is one draw call.
    static constexpr std::size_t kTexturesPerBatch = 8;

    struct ScreenVertex {
        glm::vec2 position;
        glm::vec2 uv;
        Rgba8 premultiplied;
        std::uint32_t textureSlot;
    };

    struct Box {
        glm::vec2 min{};
        glm::vec2 max{};
        bool operator==(const Box&) const = default;
    };

    enum class Action { Draw, AddToMask, RemoveFromMask, ApplyFilters };

    struct State {
        Action action = Action::Draw;
        // Drawn aside, for the next ApplyFilters batch to bring to the screen.
        bool filtered = false;
        int maskDepth = 0;
        Box clip{};
        const Shader* shader = nullptr;
        std::array<glm::vec4, Shader::kMaxProperties> properties{};
        glm::mat3x2 toLocal{1};
        FilterSettings filters{};
        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstTexture = 0;
        std::uint32_t textureCount = 0;
        bool singleTexture = false;
        bool operator==(const Batch&) const = default;
    };

    struct TextureUse {
        std::shared_ptr<const Texture> texture;
        std::uint32_t revision = 0;
        // How many screen units the whole picture would cover, at the largest that the batch shows it.
        glm::vec2 extent{};
        bool operator==(const TextureUse&) const = default;
    };

    glm::vec2 ScreenSize() const { return m_ScreenSize; }
    std::span<const ScreenVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const TextureUse> Textures() const { return m_Textures; }

private:
    struct Mask {
        std::size_t firstBatch = 0;
        std::size_t endBatch = 0;
    };

    bool AddVertices(std::span<const Vertex> vertices, const Paint& paint, std::uint32_t& first);
    bool HidesEverything(std::span<const ScreenVertex> mesh, const Box& bounds, const State& state,
                         const Texture* texture) const;
    State StateFor(const Paint& paint) const;
    std::uint32_t JoinBatch(const State& state, const Texture* texture, bool large);
    void CloseIndices();

    glm::vec2 m_ScreenSize{};
    std::vector<ScreenVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::vector<TextureUse> m_Textures;

    std::vector<Box> m_Clips;
    std::vector<Mask> m_Masks;
    bool m_ShapingMask = false;
    std::size_t m_ShapeStart = 0;
    FilterSettings m_Filters;
};

} // namespace lk
