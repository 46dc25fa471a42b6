#pragma once

#include "engine/window/WindowOverlay.h"

#include <memory>

namespace lk::Zentor::Develope {

// Shows the menu, or else the log viewer, over the whole game, and keeps the pointer from the game meanwhile.
// Dear ImGui is not started until one of them first opens. The window must outlive this.
class DevOverlay : public WindowOverlay {
public:
    DevOverlay();
    ~DevOverlay() override;

    bool HandleEvent(const SDL_Event& event) override;
    bool IsVisible() const override;
    void Draw(SDL_Window* window) override;

private:
    class Gui;

    std::unique_ptr<Gui> m_Gui;
};

} // namespace lk::Zentor::Develope
