/*
 * Ties the developer menu, the log viewer and the speed keys to one component. Start has the menu
 * built by a routine, and outside a developer's build switches the component off, so Update reads
 * no keys there. Log lines arrive through a listener and are queued for the main thread before
 * they reach the viewer.
 */
#include "devtools/DevelopeManager.h"

#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/Loom.h"
#include "devtools/log/LogViewer.h"
#include "devtools/menu/DevGUIRenderer.h"
#include "engine/input/Input.h"

namespace lk::Zentor::Develope {

namespace {

constexpr float kSlowestTime = 0.01f;
constexpr float kFastestTime = 100;
constexpr float kSlowMotion = 0.1f;

Routine BuildMenu()
{
    co_await Until{[] { return DevelopeManager::canInit; }};
    DevGUIRenderer::Init();
}

// Lines come from any thread.
void OnLog(LogLevel level, std::string_view text)
{
    // The text is only a view, so the queued call takes its own copy of the line.
    Loom::QueueOnMainThread(Unowned([level, line = std::string(text)] {
        LogViewer::Add(level, line);
        if (level == LogLevel::Error)
            DevelopeManager::OnLogCallback("<color=red>" + line + "</color>");
    }));
}

void ReadSpeedKeys()
{
    const auto scaleBy = [](float factor) {
        // From 64 a doubling stops at 100, and halving then gives 50, not 64 again.
        Clock::SetTimeScale(std::clamp(Clock::TimeScale() * factor, kSlowestTime, kFastestTime));
    };
    if (Input::KeyPressed(Key::Period))
        scaleBy(2);
    if (Input::KeyPressed(Key::Comma))
        scaleBy(0.5f);
    if (Input::KeyPressed(Key::Slash))
        Clock::SetTimeScale(1);
    if (Input::KeyPressed(Key::M))
        Clock::SetTimeScale(kSlowMotion);
}

} // namespace

void DevelopeManager::InitAuto()
{
    Instance();
    LogInfo("CREATE DEV INSTANCE");
}

void DevelopeManager::Toggle()
{
    DevGUIRenderer::IsOpen() ? Close() : Open();
}

void DevelopeManager::Open()
{
    DevGUIRenderer::ToggleVisible(Tools::IsDev());
}

void DevelopeManager::Close()
{
    DevGUIRenderer::ToggleVisible(false);
}

void DevelopeManager::Awake()
{
    if (Tools::IsDev())
        m_LogListener.emplace(OnLog);
}

void DevelopeManager::InitIfNeed()
{
    // The flag is static, so the menu is built once however many times this is reached.
    if (std::exchange(Inited, true))
        return;
    // The routine runs on DelayCallAction, not on this component, which the next line may disable.
    DelayCallAction::Instance()->StartRoutine(BuildMenu());
    SetEnabled(Tools::IsDev());
}

void DevelopeManager::Update()
{
    if (Input::KeyPressed(Key::Back))
        Toggle();
    ReadSpeedKeys();

    // Lifting the pointer starts the count again, so the circles must be drawn in one stroke.
    if (!Input::PointerHeld())
        m_Gesture.Reset();
    else if (m_Gesture.MoveTo(Input::PointerPosition()))
        LogViewer::Show();
}

} // namespace lk::Zentor::Develope
