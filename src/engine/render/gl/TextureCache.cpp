#include "engine/render/gl/TextureCache.h"

#include "engine/render/Texture.h"

namespace lk {
namespace {

constexpr std::size_t kOffShowBytes = 8 << 20;
constexpr std::chrono::seconds kOffShowTime{20};

} // namespace

TextureCache::TextureCache()
{
    m_White.Upload(GlTexture::Strip(Bitmap({1, 1}, {})));
}

bool TextureCache::Require(std::span<const DrawList::TextureUse> uses, Time deadline)
{
    m_LastRequired = std::chrono::steady_clock::now();
    for (const auto& [texture, revision] : uses) {
        if (!texture)
            continue;
        const auto [place, isNew] = m_Entries.try_emplace(texture->Id());
        Entry& entry = place->second;
        entry.lastRequired = m_LastRequired;
        if (isNew) {
            entry.source = texture;
            entry.bytes = sizeof(Rgba8) * texture->Width() * texture->Height();
        }
        if (texture->IsWritable())
            UploadChanges(entry, *texture);
        else if (isNew)
            entry.decoding = m_Decoder.Decode(texture);
    }
    Trim();

    // Uploading takes time too, so past the deadline the rest wait for the next call.
    bool complete = true;
    bool hasTime = true;
    for (const auto& [texture, revision] : uses) {
        Entry* entry = texture ? &m_Entries.at(texture->Id()) : nullptr;
        if (!entry || entry->uploaded)
            continue;
        if (hasTime && entry->decoding.wait_until(deadline) == std::future_status::ready) {
            entry->uploaded.emplace(texture->Size()).Upload(entry->decoding.get());
            hasTime = std::chrono::steady_clock::now() < deadline;
        } else {
            complete = false;
        }
    }
    return complete;
}

void TextureCache::UploadChanges(Entry& entry, const Texture& texture)
{
    Texture::Rows rows;
    if (!entry.uploaded) {
        entry.uploaded.emplace(texture.Size());
        rows.end = texture.Height();
    } else if (entry.revision != texture.Revision()) {
        rows = texture.RowsChangedSince(entry.revision);
    }
    if (rows.begin < rows.end)
        entry.uploaded->Upload({texture.Pixels(), rows.begin, rows.end});
    entry.revision = texture.Revision();
}

const GlTexture& TextureCache::Get(const Texture* texture) const
{
    return texture ? m_Entries.at(texture->Id()).uploaded.value() : m_White;
}

void TextureCache::Trim()
{
    const Time now = std::chrono::steady_clock::now();
    while (true) {
        std::size_t offShowBytes = 0;
        auto oldest = m_Entries.end();
        for (auto place = m_Entries.begin(); place != m_Entries.end();) {
            const Entry& entry = place->second;
            if (entry.lastRequired == m_LastRequired) {
                ++place;
            } else if (entry.source.expired() || now - entry.lastRequired > kOffShowTime) {
                place = m_Entries.erase(place);
            } else {
                offShowBytes += entry.bytes;
                if (oldest == m_Entries.end() || entry.lastRequired < oldest->second.lastRequired)
                    oldest = place;
                ++place;
            }
        }
        if (offShowBytes <= kOffShowBytes)
            return;
        m_Entries.erase(oldest);
    }
}

std::size_t TextureCache::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [id, entry] : m_Entries)
        bytes += entry.bytes;
    return bytes;
}

} // namespace lk
