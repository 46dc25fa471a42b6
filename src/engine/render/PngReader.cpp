/*
 * Decodes a PNG held in memory into RGBA pixels, either whole or blended down to a smaller size on
 * the way. The constructor reads the header and sets up the conversion to four bytes a pixel,
 * while libpng pulls its input through TakeBytes, which shortens m_Unread as it goes. Rows come in
 * order from the top, so one read uses the reader up, and both kinds of read turn the picture over
 * to put row 0 at the bottom.
 */
#include "engine/render/PngReader.h"

#include <png.h>

#include <bit>
#include <cstring>
#include <stdexcept>

namespace lk {
namespace {

constexpr unsigned kWhole = 256;

// The two pixels of a row or column between which one of the reduced picture lies.
struct Between {
    Between(int place, int reducedSide, int side)
    {
        // Lines up pixel centres. From 3 pixels to 2, place 0 gives 0.25, so pixels 0 and 1 with a
        // share of 64 for the second; place 1 gives 1.75, so 1 and 2 with 192.
        const double centre = std::max((place + 0.5) * side / reducedSide - 0.5, 0.0);
        first = static_cast<int>(centre);
        // The last pixel has no next one and is paired with itself.
        second = std::min(first + 1, side - 1);
        shareOfSecond = static_cast<unsigned>((centre - first) * kWhole);
    }

    int first;
    int second;
    unsigned shareOfSecond;
};

// Two channels to a multiplication.
Rgba8 Blend(Rgba8 first, Rgba8 second, unsigned shareOfSecond)
{
    // Leaves eight free bits above each channel. The largest sum, 255 * 256 + 128 = 65408, fits in
    // 16 bits, so no channel carries into the other.
    constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
    constexpr std::uint32_t kHalves = 0x00800080;
    const auto blend = [&](int shift) {
        const std::uint32_t a = std::bit_cast<std::uint32_t>(first) >> shift & kEvenBytes;
        const std::uint32_t b = std::bit_cast<std::uint32_t>(second) >> shift & kEvenBytes;
        return ((a * (kWhole - shareOfSecond) + b * shareOfSecond + kHalves) / kWhole & kEvenBytes) << shift;
    };
    return std::bit_cast<Rgba8>(blend(0) | blend(8));
}

// The library has unwind tables and keeps all its memory in the decoder, so an exception can pass through it.
[[noreturn]] void Throw(png_structp, png_const_charp message)
{
    throw std::runtime_error(message);
}

void TakeBytes(png_structp png, png_bytep to, std::size_t count)
{
    auto& unread = *static_cast<std::span<const std::byte>*>(png_get_io_ptr(png));
    if (count > unread.size())
        png_error(png, "it is cut short");
    std::memcpy(to, unread.data(), count);
    unread = unread.subspan(count);
}

} // namespace

PngReader::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Throw, [](png_structp, png_const_charp) {}))
    , info(png_create_info_struct(png))
{
    if (!info)
        throw std::bad_alloc();
}

PngReader::Decoder::~Decoder()
{
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::span<const std::byte> encoded)
    : m_Unread(encoded)
{
    const auto& [png, info] = m_Decoder;
    png_set_read_fn(png, &m_Unread, TakeBytes);
    png_read_info(png, info);
    // An interlaced picture takes several passes over its rows, and ReadRow makes one.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        throw std::runtime_error("it is interlaced");

    // Brings palette, gray and 16-bit pictures to the layout of Rgba8, with alpha 255 where there
    // is none. The settings must precede png_read_update_info to take effect.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    m_Size = {png_get_image_width(png, info), png_get_image_height(png, info)};
}

Bitmap PngReader::Read()
{
    Bitmap bitmap(m_Size, {});
    for (int y = m_Size.y - 1; y >= 0; --y)
        ReadRow(&bitmap.At(0, y));
    return bitmap;
}

Bitmap PngReader::ReadReduced(glm::ivec2 size)
{
    std::vector<Between> columns;
    for (int x = 0; x < size.x; ++x)
        columns.emplace_back(x, size.x, m_Size.x);

    Bitmap reduced(size, {});
    // The last two that were read, the even one first.
    Bitmap rows({m_Size.x, 2}, {});
    for (int y = 0, rowsRead = 0; y < size.y; ++y) {
        const Between row(y, size.y, m_Size.y);
        // Rows that no blend needs are still read, to reach the next. From 4 rows to 2, the first
        // step reads rows 0 and 1, and the second overwrites them with 2 and 3.
        for (; rowsRead <= row.second; ++rowsRead) {
            Rgba8* next = &rows.At(0, rowsRead % 2);
            ReadRow(next);
            // Done before blending, or the hidden colour of transparent pixels would tint the
            // edges.
            Premultiply(next, next, m_Size.x);
        }

        const Rgba8* upper = &rows.At(0, row.first % 2);
        const Rgba8* lower = &rows.At(0, row.second % 2);
        Rgba8* to = &reduced.At(0, size.y - 1 - y);
        for (const auto [left, right, share] : columns) {
            *to++ = Blend(Blend(upper[left], upper[right], share), Blend(lower[left], lower[right], share),
                          row.shareOfSecond);
        }
    }
    return reduced;
}

void PngReader::ReadRow(Rgba8* row)
{
    png_read_row(m_Decoder.png, reinterpret_cast<png_bytep>(row), nullptr);
}

} // namespace lk
