/*
 * Decides by its scheme whether a link may leave the game, and hands those that may to SDL. Open
 * asks MayOpen itself, so callers need not.
 */
#include "desktop/device/Links.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Clock.h"
#include "engine/base/Logging.h"

#include <SDL.h>

#include <algorithm>

namespace lk::Links {

namespace {

bool HasScheme(std::string_view url, std::initializer_list<std::string_view> schemes)
{
    const std::size_t end = url.find("://");
    return end != std::string_view::npos && std::ranges::count(schemes, ToLower(url.substr(0, end))) > 0;
}

} // namespace

bool IsWeb(std::string_view url)
{
    return HasScheme(url, {"http", "https"});
}

bool MayOpen(std::string_view url)
{
    // The parameter is unsigned so that the bytes of UTF-8 letters, 0x80 and up, do not turn
    // negative and count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (IsWeb(url) || HasScheme(url, {"market", "itms-apps", "taptap"}))
           && std::ranges::none_of(url, isBlankOrControl);
}

void Open(std::string_view url)
{
    if (!MayOpen(url))
        return LogWarning("Not a web or store link, so not opened: \"{}\"", url);
    LogInfo("Opening {}", url);
    if (!Clock::IsVirtual() && SDL_OpenURL(std::string(url).c_str()) != 0)
        LogWarning("{} could not be opened: {}", url, SDL_GetError());
}

} // namespace lk::Links
