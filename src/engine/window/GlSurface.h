#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace lk {

// An SDL window whose OpenGL ES 3 context is current. Throws, with a message meant for the player, if there can be
// none.
class GlSurface {
public:
    // Once the first picture is on the screen: the start has made the blocks that it keeps.
    static void MapSmallPicturesApart();

    // One that nobody sees, and that needs no display.
    GlSurface();
    // One on the desktop. Without a size it is as large as the game's screen, or as much of that as fits.
    GlSurface(const std::string& title, std::optional<glm::ivec2> size);

    SDL_Window* Handle() const { return m_Window.get(); }

private:
    struct Video {
        explicit Video(bool onDisplay);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Open(const std::string& title, glm::ivec2 size, std::uint32_t flags);

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> m_Context{nullptr, nullptr};
};

} // namespace lk
