/*
 * Keeps one entry for each texture id and brings it into graphics memory on demand. Require stamps
 * the entries in use, starts decoding, trims the rest and uploads what is ready; Get then serves
 * the draw. Writable textures are copied from their current pixels within the call, while others
 * come from the decoder through a future. Entries with the latest stamp count as on show and are
 * not trimmed.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/Texture.h"

namespace lk {
namespace {

constexpr std::size_t kOffShowBytes = 8 << 20;
constexpr std::chrono::seconds kOffShowTime{20};
constexpr int kLargePixels = 400 * 400;
// Rows are copied on their way, and a few at a time need no large block.
constexpr int kRowsPerUpload = 64;
// A pop that overshoots as it opens stays within this.
constexpr float kUnseenStretch = 1.15f;

} // namespace

TextureCache::TextureCache()
{
    // The 1 by 1 picture is stored as 3 by 3, and the strip fills all nine texels.
    m_White.Upload({Bitmap({1, 1}, {}), 0, 1});
}

bool TextureCache::Require(std::span<const DrawList::TextureUse> uses, float pixelsPerUnit, Time deadline)
{
    m_LastRequired = std::chrono::steady_clock::now();
    for (const DrawList::TextureUse& use : uses) {
        if (!use.texture)
            continue;
        Entry& entry = m_Entries[use.texture->Id()];
        // TrimEntries tests for this very stamp, so all entries in use must get the same one
        // before Trim runs.
        entry.lastRequired = m_LastRequired;
        entry.source = use.texture;
        if (!use.texture->IsWritable())
            DecodeIfNeeded(entry, use, pixelsPerUnit);
    }
    // First, so that what is uploaded can take the place of what has gone.
    Trim();
    for (const DrawList::TextureUse& use : uses) {
        if (use.texture && use.texture->IsWritable())
            UploadChanges(m_Entries.at(use.texture->Id()), *use.texture);
    }

    // Uploading takes time too, so past the deadline the rest wait for the next call.
    bool complete = true;
    bool hasTime = true;
    for (const DrawList::TextureUse& use : uses) {
        Entry* entry = use.texture ? &m_Entries.at(use.texture->Id()) : nullptr;
        if (!entry || !entry->decoding.valid())
            continue;
        // hasTime starts out true, so even a call whose deadline has passed uploads one picture if
        // it is ready, and repeated calls get on.
        if (hasTime && entry->decoding.wait_until(deadline) == std::future_status::ready) {
            // A picture decoded at another size takes the place of the one that was drawn meanwhile.
            if (entry->uploaded) {
                // The old texture goes first, so that both need not be in memory at once.
                entry->uploaded.reset();
                if (m_LetGo)
                    m_LetGo();
            }
            // get() leaves the future invalid, which marks the entry as done: a later use of the
            // same texture in this list skips it.
            entry->uploaded.emplace(entry->size).Upload(entry->decoding.get());
            hasTime = std::chrono::steady_clock::now() < deadline;
        } else {
            complete = false;
        }
    }
    return complete;
}

void TextureCache::DecodeIfNeeded(Entry& entry, const DrawList::TextureUse& use, float pixelsPerUnit)
{
    const glm::ivec2 full = use.texture->Size();
    const glm::ivec2 reduced = GlTexture::ReducedSize(full);
    // A 600 by 600 picture reduces to 400 by 400. Shown 400 pixels wide its stretch is 1 and the
    // reduced one serves; at 600 pixels it is 1.5, above the limit, so the full one is decoded.
    const glm::vec2 stretch = use.extent * pixelsPerUnit / glm::vec2(reduced);
    const bool reduce = full.x * full.y >= kLargePixels && std::max(stretch.x, stretch.y) <= kUnseenStretch;
    // A full-size entry also serves smaller uses, so it is not decoded again when it shrinks. The
    // size is set when decoding starts, so a picture on its way is not asked for twice.
    if (entry.size == full || (reduce && entry.size == reduced))
        return;
    entry.size = reduce ? reduced : full;
    entry.decoding = m_Decoder.Decode(use.texture, reduce);
}

void TextureCache::UploadChanges(Entry& entry, const Texture& texture)
{
    Texture::Rows rows;
    if (!entry.uploaded) {
        entry.size = texture.Size();
        entry.bytesPerPixel = texture.IsCoverage() ? 1 : sizeof(Rgba8);
        entry.uploaded.emplace(entry.size,
                               texture.IsCoverage() ? GlTexture::Format::Coverage : GlTexture::Format::Rgba);
        rows.end = texture.Height();
    } else if (entry.revision != texture.Revision()) {
        rows = texture.RowsChangedSince(entry.revision);
    }
    // 150 rows go up as 0 to 64, 64 to 128 and 128 to 150.
    for (int row = rows.begin; row < rows.end; row += kRowsPerUpload) {
        const int end = std::min(row + kRowsPerUpload, rows.end);
        if (texture.IsCoverage())
            entry.uploaded->UploadCoverage(texture.Coverage(), row, end);
        else
            entry.uploaded->Upload({texture.Pixels(), row, end});
    }
    entry.revision = texture.Revision();
}

const GlTexture& TextureCache::Get(const Texture* texture) const
{
    // Throws if the texture has no entry or has not been uploaded yet.
    return texture ? m_Entries.at(texture->Id()).uploaded.value() : m_White;
}

void TextureCache::Trim()
{
    const std::size_t before = m_Entries.size();
    TrimEntries();
    if (m_Entries.size() != before && m_LetGo)
        m_LetGo();
}

void TextureCache::TrimEntries()
{
    const Time now = std::chrono::steady_clock::now();
    while (true) {
        // Each pass adds up afresh what is off show and drops at most one entry for size, the
        // least recently required. Three RGBA pictures of 1000 by 1000 take 12,000,000 bytes, over
        // the limit of 8,388,608; without the oldest, 8,000,000 fit.
        std::size_t offShowBytes = 0;
        auto oldest = m_Entries.end();
        for (auto place = m_Entries.begin(); place != m_Entries.end();) {
            const Entry& entry = place->second;
            if (entry.lastRequired == m_LastRequired) {
                ++place;
            } else if (entry.source.expired() || now - entry.lastRequired > kOffShowTime) {
                place = m_Entries.erase(place);
            } else {
                offShowBytes += entry.Bytes();
                if (oldest == m_Entries.end() || entry.lastRequired < oldest->second.lastRequired)
                    oldest = place;
                ++place;
            }
        }
        if (offShowBytes <= kOffShowBytes)
            return;
        // `oldest` is a real entry here, since a sum above the limit needs at least one entry off
        // show.
        m_Entries.erase(oldest);
    }
}

std::size_t TextureCache::Bytes() const
{
    std::size_t bytes = 0;
    // Pictures still being decoded count at their coming size; padding and the white texture are
    // left out.
    for (const auto& [id, entry] : m_Entries)
        bytes += entry.Bytes();
    return bytes;
}

} // namespace lk
