/*
 * Holds a picture as a PNG to decode on demand, as writable pixels, or as writable alpha alone;
 * the factories set the kind by which of m_ReadEncoded, m_Pixels and m_Coverage they fill. Writes
 * stamp the rows they touch with the coming revision, Apply makes that revision current, and
 * RowsChangedSince turns the stamps into a range of rows. Pixels keeps what it decodes in m_Pixels
 * for a while, whereas Decode and DecodeReduced return a new bitmap and leave the texture as it
 * was.
 */
#include "engine/render/Texture.h"

#include "engine/base/Logging.h"
#include "engine/render/PngReader.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <stdexcept>

namespace lk {
namespace {

constexpr Rgba8 kTransparent{0, 0, 0, 0};
constexpr int kLargestSide = 8192;
// How many compressed pictures keep the pixels that were decoded to read them.
constexpr std::size_t kReadablePictures = 16;

glm::ivec2 CheckedSize(glm::ivec2 size)
{
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", size.x, size.y));
    return size;
}

std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> last;
    return ++last;
}

// `size` is that of the result, which for a reduced picture is not the texture's. The bytes are
// fetched inside the try, so a source that throws also ends in a transparent bitmap.
template <class Read>
Bitmap DecodeOrClear(const Texture& texture, const std::function<SharedBytes()>& readEncoded, glm::ivec2 size,
                     Read read)
{
    try {
        // Kept in a variable because PngReader holds only a span of these bytes.
        const SharedBytes encoded = readEncoded();
        PngReader png(encoded.bytes);
        if (png.Size() != texture.Size())
            throw std::runtime_error("it is not of the size that its bundle gives");
        return read(png);
    } catch (const std::exception& error) {
        LogError("The picture \"{}\" is damaged: {}", texture.Name(), error.what());
        return {size, kTransparent};
    }
}

} // namespace

Texture::Texture(Key, std::string name, glm::ivec2 size)
    : m_Name(std::move(name))
    , m_Size(CheckedSize(size))
    , m_Id(NextId())
{
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string name, glm::ivec2 size, SharedBytes encoded)
{
    return FromEncoded(std::move(name), size, [encoded = std::move(encoded)] { return encoded; });
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string name, glm::ivec2 size, std::function<SharedBytes()> read)
{
    auto texture = std::make_shared<Texture>(Key{}, std::move(name), size);
    texture->m_ReadEncoded = std::move(read);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height)
{
    return Create(Bitmap(CheckedSize({width, height}), kTransparent));
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels)
{
    auto texture = std::make_shared<Texture>(Key{}, "", pixels.size);
    // The stamps start at 0, like m_Revision, so RowsChangedSince(0) does not report the starting
    // pixels.
    texture->m_RowRevisions.resize(pixels.size.y);
    texture->m_Pixels = std::move(pixels);
    texture->m_Writable = true;
    return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height)
{
    const glm::ivec2 size = CheckedSize({width, height});
    auto texture = std::make_shared<Texture>(Key{}, "", size);
    texture->m_RowRevisions.resize(size.y);
    // IsCoverage tests whether this is filled, and CheckedSize rules out a size that would leave
    // it empty.
    texture->m_Coverage.resize(static_cast<std::size_t>(size.x) * size.y);
    texture->m_Writable = true;
    return texture;
}

Bitmap Texture::CopyPixels() const
{
    if (!IsCoverage())
        return Pixels();
    Bitmap copy(m_Size, {});
    for (std::size_t i = 0; i < m_Coverage.size(); ++i)
        copy.pixels[i].a = m_Coverage[i];
    return copy;
}

Color Texture::GetPixel(int x, int y) const
{
    const Vec4 color = GetTexel(x, y).ToColor();
    return {color.r, color.g, color.b, color.a};
}

Rgba8 Texture::GetTexel(int x, int y) const
{
    x = std::clamp(x, 0, m_Size.x - 1);
    y = std::clamp(y, 0, m_Size.y - 1);
    if (IsCoverage())
        return {.a = m_Coverage[static_cast<std::size_t>(y) * m_Size.x + x]};
    return Pixels().At(x, y);
}

void Texture::SetPixel(int x, int y, Color color)
{
    SetTexel(x, y, Rgba8::From({color.r, color.g, color.b, color.a}));
}

void Texture::SetTexel(int x, int y, Rgba8 texel)
{
    RequireWritable();
    if (x < 0 || y < 0 || x >= m_Size.x || y >= m_Size.y)
        return;
    if (IsCoverage())
        m_Coverage[static_cast<std::size_t>(y) * m_Size.x + x] = texel.a;
    else
        m_Pixels.At(x, y) = texel;
    // The revision that the next Apply will make: at revision 3 the row gets 4, so a reader that
    // has seen 3 finds it changed.
    m_RowRevisions[y] = m_Revision + 1;
}

void Texture::SetCoverage(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* coverage, int pitch)
{
    RequireWritable();
    // Clips the block to the texture, as the corner may be negative. An empty height needs no
    // test, since the loop then does not run.
    const glm::ivec2 min = glm::max(corner, 0);
    const glm::ivec2 end = glm::min(corner + size, m_Size);
    if (end.x <= min.x)
        return;
    for (int y = min.y; y < end.y; ++y) {
        // Turns the rows over: with corner.y 10 and a height of 4, y = 13 reads row 0 and y = 10
        // reads row 3.
        const std::uint8_t* row = coverage + (corner.y + size.y - 1 - y) * pitch;
        if (IsCoverage()) {
            std::copy(row + min.x - corner.x, row + end.x - corner.x,
                      &m_Coverage[static_cast<std::size_t>(y) * m_Size.x + min.x]);
        } else {
            for (int x = min.x; x < end.x; ++x)
                m_Pixels.At(x, y) = {.a = row[x - corner.x]};
        }
        m_RowRevisions[y] = m_Revision + 1;
    }
}

void Texture::Apply()
{
    RequireWritable();
    ++m_Revision;
}

Texture::Rows Texture::RowsChangedSince(std::uint32_t revision) const
{
    // Trims unchanged rows from the two ends only. After writes to rows 2 and 9 the range is 2 to
    // 10, with those between included; with no change, begin equals end.
    Rows rows{0, static_cast<int>(m_RowRevisions.size())};
    while (rows.begin < rows.end && m_RowRevisions[rows.begin] <= revision)
        ++rows.begin;
    while (rows.begin < rows.end && m_RowRevisions[rows.end - 1] <= revision)
        --rows.end;
    return rows;
}

// For a compressed picture the bitmap behind the reference is emptied when the sixteenth picture
// after it is decoded; CopyPixels gives one to keep. Neither the list nor m_Pixels is locked, so
// threads must not call this at the same time.
const Bitmap& Texture::Pixels() const
{
    if (IsCoverage())
        throw std::logic_error("A coverage texture has no pixels to lend; copy them");
    if (!m_Pixels.pixels.empty())
        return m_Pixels;

    // Bundles stay loaded, so without a limit every picture ever read would stay decoded.
    static std::deque<std::weak_ptr<const Texture>> decoded;
    if (decoded.size() == kReadablePictures) {
        // The oldest by decoding, not by last use. The list holds weak pointers, so it keeps no
        // texture alive.
        if (const auto oldest = decoded.front().lock())
            oldest->m_Pixels = {};
        decoded.pop_front();
    }
    decoded.push_back(weak_from_this());
    m_Pixels = Decode();
    return m_Pixels;
}

Bitmap Texture::Decode() const
{
    return DecodeOrClear(*this, m_ReadEncoded, m_Size, [](PngReader& png) { return png.Read(); });
}

Bitmap Texture::DecodeReduced(glm::ivec2 size) const
{
    return DecodeOrClear(*this, m_ReadEncoded, size, [size](PngReader& png) { return png.ReadReduced(size); });
}

void Texture::RequireWritable() const
{
    // Pixels may drop a compressed picture's pixels and decode them again later, which would lose
    // anything written to them.
    if (!m_Writable)
        throw std::logic_error(fmt::format("The picture \"{}\" cannot be written to; write to a copy", m_Name));
}

} // namespace lk
