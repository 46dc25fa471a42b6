/*
 * Runs one ImGui frame over the game for the menu or the log viewer. HandleEvent feeds input to
 * ImGui and tells whether the overlay claims it, and Draw makes the Gui at its first call and has
 * it draw a single full-screen window. Each frame is first rescaled to menu units, so the pages
 * can use fixed sizes. When both are open, the menu is the one drawn.
 */
#include "devtools/gui/DevOverlay.h"

#include "devtools/gui/DevDrawStyle.h"
#include "devtools/gui/ImGuiControls.h"
#include "devtools/gui/LogPage.h"
#include "devtools/gui/MenuFont.h"
#include "devtools/menu/DevGUIRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Screen.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace lk::Zentor::Develope {

// The ImGui context and its back ends. It works in menu units, whatever the size of the window.
class DevOverlay::Gui {
public:
    explicit Gui(SDL_Window* window)
    {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing its window settings to a file.
        io.IniFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        DevDrawStyle::Apply(ImGui::GetStyle());
        ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
        ImGui_ImplOpenGL3_Init("#version 300 es");
    }

    ~Gui()
    {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }

    void Draw()
    {
        BeginFrame();
        if (DevGUIRenderer::IsOpen()) {
            BeginScreen("Menu", DevDrawStyle::kBackdrop);
            ImGuiControls controls(m_Font);
            DevGUIRenderer::OnGUI(controls);
        } else {
            // Nothing here checks that the log is shown, so Draw relies on being called only while
            // IsVisible holds.
            BeginScreen("Log", DevDrawStyle::kLogBackdrop);
            m_LogPage.Draw(m_Font);
        }
        ImGui::End();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

private:
    void BeginFrame()
    {
        ImGui_ImplSDL2_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        // In a 669 by 320 window whose game area is 569 by 320 at x 50, the scale is 0.5, the
        // corner moves to x 100 and the display becomes 1338 by 640. The framebuffer scale shrinks
        // by the same factor, so the pixel count stays as it was. The SDL back end sets both
        // afresh in its NewFrame, so the scaling does not pile up.
        const Viewport game = Viewport::Letterbox(Vec2(io.DisplaySize.x, io.DisplaySize.y), Screen::Size());
        const Vec2 scale = Vec2(game.size) / DevGUIRenderer::ScreenSize();
        m_Corner = Vec2(game.corner) / scale;
        io.DisplaySize = {io.DisplaySize.x / scale.x, io.DisplaySize.y / scale.y};
        io.DisplayFramebufferScale = {io.DisplayFramebufferScale.x * scale.x, io.DisplayFramebufferScale.y * scale.y};
        if (ImGui::IsMousePosValid())
            io.MousePos = {io.MousePos.x / scale.x, io.MousePos.y / scale.y};

        // The atlas may not change once ImGui::NewFrame has begun. Destroying the old texture
        // clears TexID, which is what makes the check below upload the new one.
        if (m_Font.Bake(io.DisplayFramebufferScale.y))
            ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_NewFrame();
        if (!io.Fonts->TexID)
            ImGui_ImplOpenGL3_CreateFontsTexture();
        ImGui::NewFrame();
    }

    void BeginScreen(const char* name, ImU32 backdrop) const
    {
        const Vec2 size = DevGUIRenderer::ScreenSize();
        ImGui::SetNextWindowPos({m_Corner.x, m_Corner.y});
        ImGui::SetNextWindowSize({size.x, size.y});
        ImGui::PushStyleColor(ImGuiCol_WindowBg, backdrop);
        ImGui::Begin(name, nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
        // Begin has already drawn the background, so the colour can go before the controls are
        // made.
        ImGui::PopStyleColor();
    }

    // Must stay the first member: MenuFont's constructor needs a current context, and the context
    // has to be destroyed after everything that uses it.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_Context{ImGui::CreateContext(), ImGui::DestroyContext};
    MenuFont m_Font;
    LogPage m_LogPage;
    Vec2 m_Corner{0};
};

// Defined here because unique_ptr needs the whole of Gui, which the header only declares.
DevOverlay::DevOverlay() = default;
DevOverlay::~DevOverlay() = default;

bool DevOverlay::HandleEvent(const SDL_Event& event)
{
    // A key that closed the menu comes up after it has gone, and would otherwise seem held.
    if (m_Gui && (IsVisible() || event.type == SDL_KEYUP || event.type == SDL_WINDOWEVENT))
        ImGui_ImplSDL2_ProcessEvent(&event);
    if (!IsVisible())
        return false;

    // Key presses and text are claimed only while an ImGui text field wants them. Before the first
    // Draw there is no context to ask, hence the test of m_Gui.
    const bool isTyping = event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING
                          || event.type == SDL_TEXTEDITING_EXT;
    return !isTyping || (m_Gui && ImGui::GetIO().WantTextInput);
}

bool DevOverlay::IsVisible() const
{
    return DevGUIRenderer::IsOpen() || LogViewer::IsShown();
}

void DevOverlay::Draw(SDL_Window* window)
{
    if (!m_Gui)
        m_Gui = std::make_unique<Gui>(window);
    m_Gui->Draw();
}

} // namespace lk::Zentor::Develope
