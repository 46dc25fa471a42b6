#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/DecodeQueue.h"

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

namespace lk {

// Keeps in graphics memory the pictures that are on show, and for a little while those that just were, which an
// animation or a door back will want again. A large picture is kept reduced for as long as the screen has no
// pixels for more.
class TextureCache {
public:
    using Time = std::chrono::steady_clock::time_point;

    TextureCache();

    // The driver keeps what the last draw sampled until a draw samples something else. `letGo` is to make it do so
    // when pictures have been dropped, so that they are freed before others take their room.
    void OnDropped(std::function<void()> letGo) { m_LetGo = std::move(letGo); }

    // Makes these the pictures on show. True if all are there by the deadline; the rest go on decoding.
    bool Require(std::span<const DrawList::TextureUse> uses, float pixelsPerUnit, Time deadline);
    // One that Require has delivered; plain white for none.
    const GlTexture& Get(const Texture* texture) const;
    // Lets go of pictures that have been off show for too long, or that take too much room.
    void Trim();

    std::size_t Bytes() const;

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        std::future<GlTexture::Strip> decoding;
        std::optional<GlTexture> uploaded;
        glm::ivec2 size{};
        std::uint32_t revision = 0;
        Time lastRequired;
        std::size_t bytesPerPixel = sizeof(Rgba8);

        std::size_t Bytes() const { return bytesPerPixel * size.x * size.y; }
    };

    void TrimEntries();
    void DecodeIfNeeded(Entry& entry, const DrawList::TextureUse& use, float pixelsPerUnit);
    static void UploadChanges(Entry& entry, const Texture& texture);

    GlTexture m_White{{1, 1}};
    std::function<void()> m_LetGo;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    Time m_LastRequired;
    DecodeQueue m_Decoder;
};

} // namespace lk
