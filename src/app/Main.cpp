#include "app/Game.h"
#include "core/Tools.h"
#include "devtools/gui/DevOverlay.h"
#include "engine/base/Logging.h"
#include "engine/scene/Frame.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Latchkey, a point-and-click puzzle adventure");
    lk::Options options;
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { lk::Frame::RequestQuit(); });
    // A closed socket or terminal pipe is a failed write, not the end. SIG_IGN would be passed on to the browser.
    std::signal(SIGPIPE, [](int) {});

    lk::Window window("Latchkey", options.windowSize);
    const lk::Game game(options);
    lk::Zentor::Develope::DevOverlay developerMenu;
    if (lk::Tools::IsDev())
        window.SetOverlay(&developerMenu);
    return window.Run();
} catch (const std::exception& error) {
    lk::LogError("{}", error.what());
    return EXIT_FAILURE;
}
