/*
 * Renders SVG text with librsvg onto a cairo surface and returns that surface encoded as PNG, with
 * the library objects held by owners that free them on every way out.
 */
#include "pack/media/Rasteriser.h"

#include <librsvg/rsvg.h>

namespace lk::pack {

namespace {

template <class T, class Free>
auto Own(T* object, Free free)
{
    return std::unique_ptr<T, Free>(object, free);
}

// Takes ownership of the error. The temporary owner lives until the end of the full expression, so
// the message is still there while the exception is built.
[[noreturn]] void Fail(GError* error, Where where)
{
    throw ContentError(where, "cannot be drawn: {}", Own(error, g_error_free)->message);
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind the pointer.
cairo_status_t AppendTo(void* png, const unsigned char* bytes, unsigned size)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string Rasterise(std::string_view svg, glm::ivec2 pixels, Where where)
{
    GError* error = nullptr;
    const auto handle =
        Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        Fail(error, where);

    const auto surface =
        Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy);
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);
    // The viewport covers the whole surface, so the document is fitted to the raster whatever its
    // own size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        Fail(error, where);

    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), AppendTo, &png))
        throw ContentError(where, "cannot be encoded: {}", cairo_status_to_string(status));
    return png;
}

} // namespace lk::pack
