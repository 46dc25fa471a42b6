/*
 * Decodes encoded images into bitmaps, saves bitmaps as PNG, and premultiplies rows of pixels. SDL
 * surfaces start at the top row and bitmaps at the bottom one, so both directions turn the rows
 * over. Images() fetches the image library's functions once, and Checked turns a failed SDL call
 * into an exception and a good one into an owned surface.
 */
#include "engine/render/Bitmap.h"

#include "engine/system/LateLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace lk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface)
{
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// A surface's first row is its top one.
Rgba8* RowFromBottom(SDL_Surface& surface, int y)
{
    // The pitch is in bytes and may include padding after the row, so it is divided by the pixel
    // size and used in place of the width. With 4 rows, y = 0 gives row 3.
    return static_cast<Rgba8*>(surface.pixels) + (surface.h - 1 - y) * (surface.pitch / sizeof(Rgba8));
}

// Over the bitmap's own pixels, and so upside down.
Surface View(const Bitmap& bitmap)
{
    // Nothing is copied, so the bitmap must outlive the surface and its pixels must not be
    // reallocated meanwhile.
    return Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 32, bitmap.size.x * sizeof(Rgba8),
                                                      SDL_PIXELFORMAT_RGBA32));
}

// The image library's functions. It would start itself on first use, but not safely from several threads.
struct ImageLibrary {
    ImageLibrary()
        : load(LateLibrary::Images().Find<decltype(IMG_Load_RW)>("IMG_Load_RW"))
        , savePng(LateLibrary::Images().Find<decltype(IMG_SavePNG)>("IMG_SavePNG"))
    {
        LateLibrary::Images().Find<decltype(IMG_Init)>("IMG_Init")(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    decltype(IMG_Load_RW)* load;
    decltype(IMG_SavePNG)* savePng;
};

const ImageLibrary& Images()
{
    // The language lets just one thread construct a local static while others wait, so the library
    // is initialised once before any use.
    static const ImageLibrary library;
    return library;
}

} // namespace

Bitmap::Bitmap(glm::ivec2 size, Rgba8 fill)
    : size(size)
    , pixels(static_cast<std::size_t>(size.x) * size.y, fill)
{
}

Bitmap Bitmap::Decode(std::span<const std::byte> encoded)
{
    const Surface source =
        Checked(Images().load(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));

    Bitmap bitmap({source->w, source->h}, {0, 0, 0, 0});
    const Surface target = View(bitmap);
    // Without this, a picture with alpha would be blended onto the empty bitmap and not copied as
    // it is.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr) != 0)
        throw std::runtime_error(SDL_GetError());
    // The blit left the top row first. Swapping half the rows with their opposites puts this
    // right; with an odd height the middle row stays in place.
    for (int y = 0; y < source->h / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + source->w, RowFromBottom(*target, y));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const ImageLibrary& images = Images();
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&At(0, y), size.x, RowFromBottom(*surface, y));
    if (images.savePng(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

void Premultiply(const Rgba8* from, Rgba8* to, int count)
{
    for (const Rgba8* end = from + count; from != end; ++from, ++to) {
        // Read before anything is written, and each channel is read before it is overwritten, so
        // working in place is sound. Adding 127 rounds to the nearest: 201 at alpha 128 gives
        // 25855 / 255 = 101, where plain division would give 100.
        const unsigned alpha = from->a;
        *to = *from;
        if (alpha != 255) {
            to->r = static_cast<std::uint8_t>((from->r * alpha + 127) / 255);
            to->g = static_cast<std::uint8_t>((from->g * alpha + 127) / 255);
            to->b = static_cast<std::uint8_t>((from->b * alpha + 127) / 255);
        }
    }
}

} // namespace lk
