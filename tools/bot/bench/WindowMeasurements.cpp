/*
 * Takes three bench measurements and adds each result to run.samples. The first plays the game
 * inside this process and records its processor use once the picture is at rest. The other two
 * start a program that sits beside the running executable and time it until an expected text turns
 * up in a file. That file is removed beforehand, so that only the new process can have written the
 * text.
 */
#include "app/Game.h"
#include "bot/bench/Measurements.h"
#include "bot/bench/Process.h"
#include "bot/bench/Samples.h"
#include "bot/bench/Stopwatch.h"
#include "bot/walk/Walker.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerTargets.h"
#include "engine/window/Window.h"

#include <ctime>

namespace lk {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Seconds kTimeToComeToRest = 5s;
constexpr int kSecondsOfRest = 5;

std::string ProgramPath(std::string_view name)
{
    // The link leads to the running executable whatever the working directory is, so the programs
    // must lie in one folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double MillisecondsSince(SteadyClock::time_point start)
{
    return Milliseconds(SteadyClock::now() - start).count();
}

// A player in real time, who goes on with the saved game and then does nothing.
class Idler : public Component {
public:
    Routine Play(Samples& samples)
    {
        while (!Walker::IsCalm()) {
            if (Clock::RealTime() > Player::kPatience * 2) {
                LogError("The window never came to rest, looking at {}", Walker::DescribeView());
                Frame::RequestQuit();
            }
            // Tried again in each round, since either button may become reachable only later; one
            // that is not is passed over.
            for (const char* button : {"Window_Declaration/Confirm", "Window_Start/Start"})
                TapIfReachable(button);
            co_await 250ms;
        }

        co_await kTimeToComeToRest;
        for (int second = 0; second < kSecondsOfRest; ++second) {
            const auto start = SteadyClock::now();
            // std::clock counts the processor time of the whole process, so several busy threads
            // can bring the share above 100. With 30 ms used in 1000 ms the sample is 3.
            const std::clock_t used = std::clock();
            co_await 1s;
            const double milliseconds = 1000.0 * static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC;
            samples.Add("still_window_cpu", 100 * milliseconds / MillisecondsSince(start), Walker::DescribeView());
        }
        Frame::RequestQuit();
    }

private:
    static void TapIfReachable(std::string_view path)
    {
        if (const Ref<Node> node = Player::FindReachable(path)) {
            const Vec2 spot = PointerTargets::FindSpot(node).value();
            Input::PushPointerDown(spot);
            Input::PushPointerUp(spot);
        }
    }
};

} // namespace

// The zero given to setenv leaves a driver that the environment already names in force.
void MeasureStillWindow(const BenchRun& run)
{
    // The music is decoded and mixed, whether or not there is a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Window window("Latchkey", glm::ivec2(Screen::Size()));
    const Game game(run.options);
    const Ref<Idler> idler = Node::Create("[Idler]")->AddComponent<Idler>();
    idler->StartRoutine(idler->Play(run.samples));
    window.Run();
}

void MeasureStart(const BenchRun& run)
{
    const std::filesystem::path& folder = run.options.dataDir.value();
    const std::filesystem::path log = folder / "logs" / "latchkey.log";
    std::filesystem::remove(log);

    std::vector<std::string> command{ProgramPath("latchkey"), "--data-dir", folder, "--size", "640x1136"};
    if (run.options.settings)
        command.insert(command.end(), {"--settings", *run.options.settings});
    // Started before the process is, so that creating and loading it count as well.
    const auto start = SteadyClock::now();
    Process game(command, "/dev/null");
    game.WaitForText(log, Window::kFirstPictureLine);
    run.samples.Add("start_time", MillisecondsSince(start));
}

void MeasureBareWindow(const BenchRun& run)
{
    const std::filesystem::path output = run.options.dataDir.value() / "bare-window.txt";
    std::filesystem::remove(output);

    const auto start = SteadyClock::now();
    Process window(std::vector{ProgramPath("bare-window")}, output);
    // The bare program ends its one line only after swapping its first frame, so the line break
    // marks the picture.
    window.WaitForText(output, "\n");
    run.samples.Add("bare_start_time", MillisecondsSince(start));
    run.samples.Add("bare_memory", PeakMemory(window.Id()));
}

} // namespace lk
