/*
 * Reads the command line and plays the game in one of four ways: by a script, by a walk through
 * the chapters, by random input, or as a benchmark. Except in the benchmark, Main makes one Player
 * and one Game, hangs its watchers on the player's frames and hands the player to the chosen way
 * of playing. Failures travel up as exceptions, past a helper that takes a picture if the player
 * was stuck, and end in the log. A listener counts logged errors, and that count decides the exit
 * code.
 */
#include "app/Game.h"
#include "bot/KillSwitch.h"
#include "bot/Player.h"
#include "bot/QuitSwitch.h"
#include "bot/Script.h"
#include "bot/bench/Bench.h"
#include "bot/monkey/Monkey.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "core/storage/DataSaveHelper.h"
#include "data/records/GameDataMgr.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <fstream>
#include <iostream>

namespace lk {

namespace {

// The name "-" stands for the standard input. The file is still opened under that name, but its
// failure is then ignored.
void PlayScript(Player& player, const std::string& path)
{
    std::ifstream file(path);
    if (path != "-" && !file)
        throw std::runtime_error("Cannot read " + path);
    RunScript(player, path == "-" ? std::cin : file);
}

// An empty optional means that the switch was not given, so a chapter 0 that was asked for differs
// from none. The defaults also serve the walk that follows a monkey run.
struct WalkOptions {
    std::optional<int> chapter;
    std::optional<int> replay;
    bool sideRoads = false;
    std::optional<std::filesystem::path> shots;
    std::optional<int> steps;
    bool maySkip = false;
    std::optional<std::uint64_t> anyOrder;
    std::optional<int> killAt;
    std::optional<int> killOperation;
    std::string quitIn;
    int quitAt = 0;
    std::optional<std::filesystem::path> owed;
    std::string ending = "home";
};

// Leaves a picture of where the player got stuck: in the folder given, or else beside the log.
void PictureIfStuck(Player& player, const std::function<void()>& play, std::optional<std::filesystem::path> folder = {})
{
    // The picture has to be taken here, while the player and the game still exist: they are gone
    // by the time Main catches the exception. Other exceptions pass through without a picture.
    try {
        play();
    } catch (const Stuck&) {
        player.Shot(folder.value_or(Device::DataFolder() / "logs") / "stuck.png");
        throw;
    }
}

// Sets up the walker first, then the switches that may cut the walk short, and only then starts to
// play, so that the switches see the walk from its first frame.
void PlayWalk(Player& player, const WalkOptions& options)
{
    Walker walker(player);
    if (options.shots)
        walker.TakeShotsInto(*options.shots);
    if (options.maySkip)
        walker.AllowSkipping();
    if (options.anyOrder)
        walker.TakeAnyOrder(*options.anyOrder);
    if (options.ending == "sealed")
        walker.ChooseEnding(Walker::Ending::Sealed);
    if (options.sideRoads)
        walker.TakeTheNextSideRoad();
    // Declared out here so that the switch lives as long as the walk and not just to the end of
    // the condition.
    std::optional<KillSwitch> killSwitch;
    if (options.killAt)
        killSwitch.emplace(player, *options.killAt, options.killOperation);
    std::optional<QuitSwitch> quitSwitch;
    // The owed file alone is enough to need the switch, even when no kind of quit is named.
    if (!options.quitIn.empty() || options.owed)
        quitSwitch.emplace(player, QuitSwitch::KindNamed(options.quitIn), options.quitAt, options.owed);
    // Stays false when a quit breaks off the walk, so the line printed at the end says "Stopped".
    bool ended = false;
    try {
        PictureIfStuck(
            player,
            [&] {
                // The command line does not let a chapter and a replay be given together, so at
                // most one of these starts applies.
                if (options.chapter)
                    walker.StartChapter(*options.chapter);
                if (options.replay) {
                    walker.StartReplay(*options.replay);
                    ended = WalkOn(walker, options.steps);
                    // A side road that ends the replay early leads back to the title: the chapter is then
                    // replayed again, by the main road to its own end.
                    if (ended && options.sideRoads && !walker.WantsASideRoad()) {
                        walker.StartReplay(*options.replay);
                        ended = WalkOn(walker, options.steps);
                    }
                } else {
                    // Reached with or without a new chapter; without one, the walk goes on from
                    // the save that is there.
                    ended = Walk(walker, options.steps);
                }
            },
            options.shots);
    } catch (const QuitSwitch::Quit&) {
        // The finger stays where it was: lifting it would finish a tap that the quit cut off.
    }
    fmt::print("{} after {} saves\n", ended ? "Reached the end" : "Stopped", DataSaveHelper::FramesSaved());
}

struct MonkeyOptions {
    int steps = 0;
    bool walkOn = false;
};

// Plays the given number of random inputs and prints a summary. The same seed is handed to the
// monkey, so that its choices can be repeated.
void PlayMonkey(Player& player, const MonkeyOptions& options, std::uint64_t seed)
{
    {
        // The inner scope ends the monkey before a walk takes over the same player.
        Monkey monkey(player, seed);
        PictureIfStuck(player, [&] { monkey.Play(options.steps); });
        fmt::print("{}\n", monkey.Summary());
    }
    // The walk starts wherever the random input left the game, possibly in a state that a solver
    // cannot handle, hence the leave to skip.
    if (options.walkOn)
        PlayWalk(player, {.maySkip = true});
}

// The first half only describes the options; nothing of the game is made until they have been
// read.
int Main(int argc, char** argv)
{
    CLI::App commandLine("Plays Latchkey without a window, on a virtual clock");
    // Exactly one subcommand must be given. Fallthrough lets the shared options stand after it as
    // well as before.
    commandLine.require_subcommand(1)->fallthrough();
    // The seed has a value before the options are read, so that runs without one are alike and the
    // monkey has one to use.
    Options options{.seed = 1};
    options.AddTo(commandLine);

    std::string scriptFile;
    CLI::App* script = commandLine.add_subcommand("script", "Follows a script of taps, drags, waits and screenshots");
    script->add_option("file", scriptFile, "The script, or - for the standard input")->required();

    WalkOptions walkOptions;
    CLI::App* walk = commandLine.add_subcommand("walk", "Plays from the save it finds to the end of the last chapter");
    walk->add_option("--chapter", walkOptions.chapter,
                     "Starts a new save at the start of chapter N, even one not yet released, and walks from there")
        ->check(CLI::Range(0, GameDataMgr::kLastChapter))
        ->type_name("N");
    walk->add_option("--replay", walkOptions.replay,
                     "Replays chapter N from the title's chapter list and walks it to its end, back at the title")
        ->check(CLI::Range(0, GameDataMgr::kLastChapter))
        ->type_name("N")
        ->excludes("--chapter");
    walk->add_flag("--side-roads", walkOptions.sideRoads,
                   "Takes the first side road that it meets, such as the dark, and then the main road");
    walk->add_option("--shots", walkOptions.shots, "Saves a picture of each room, pop and window")->type_name("DIR");
    walk->add_option("--steps", walkOptions.steps, "Quits after that many goals")->type_name("K");
    walk->add_flag("--may-skip", walkOptions.maySkip, "Uses Skip where a solver fails");
    walk->add_option("--any-order", walkOptions.anyOrder,
                     "Takes any goal that is ready, chosen by this seed, and checks the hint before each")
        ->type_name("SEED");
    // Kept in a variable because the next option refers to it: an operation can be counted only
    // within the save that the kill picked.
    CLI::Option* killAt =
        walk->add_option("--kill-at", walkOptions.killAt, "Dies by SIGKILL at its Nth save or unlock");
    killAt->type_name("N");
    walk->add_option("--kill-operation", walkOptions.killOperation, "Dies after the Kth file operation of that save")
        ->type_name("K")
        ->needs(killAt);

    walk->add_option("--ending", walkOptions.ending, "Writes her mother's words (home) or the seal's (sealed)")
        ->check(CLI::IsMember({"home", "sealed"}))
        ->type_name("WHICH");
    walk->add_option("--quit-in", walkOptions.quitIn, "Quits inside a scene, dialogue, merge or pop")
        ->check(CLI::IsMember({"scene", "dialogue", "merge", "pop"}))
        ->type_name("KIND");
    // Has a say only along with --quit-in; left out, it is 0.
    walk->add_option("--quit-at", walkOptions.quitAt, "In the Nth frame spent inside one")->type_name("N");
    walk->add_option("--owed", walkOptions.owed, "Keeps what quits cut off in FILE, and fails if it does not come back")
        ->type_name("FILE");

    MonkeyOptions monkeyOptions;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Taps and drags at random; the log lists each input");
    monkey->add_option("--steps", monkeyOptions.steps, "How many inputs it makes")->type_name("K")->required();
    monkey->add_flag("--walk-on", monkeyOptions.walkOn, "Then walks to the end from where it stands, and may skip");

    BenchOptions benchOptions;
    CLI::App* bench = commandLine.add_subcommand("bench", "Measures speed and memory; meant for an optimised build");
    bench->add_option("--runs", benchOptions.runs, "How many runs a median is taken from")->check(CLI::Range(1, 99));
    bench->add_option("--steps", benchOptions.steps, "Ends the walks after that many goals")->type_name("K");
    bench->add_option("--only", benchOptions.only, "One group of figures")
        ->check(CLI::IsMember({"frames", "window", "memory"}));
    bench->add_option("--places", benchOptions.places, "Lists where each figure is highest")->type_name("N");
    // Returns from Main right here on a wrong option or a call for help, with the library's exit
    // code.
    CLI11_PARSE(commandLine, argc, argv);

    std::atomic<int> errors = 0;
    // Adds one for an error and zero for any other level. It has to listen before the game is
    // made, so that errors during the start count too.
    const LogListener errorCounter([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    try {
        // The benchmark goes ahead without the player and the game below, and leaves before they
        // are made.
        if (*bench) {
            RunBench(options, benchOptions);
            return EXIT_SUCCESS;
        }
        // The player must come before the game: its constructor switches the clock to virtual
        // time, which the game should find from its start. On leaving the block the game goes
        // first.
        Player player;
        const Game game(options);
        // A game that quits by itself would leave the player acting on nothing. Throwing Stuck
        // ends the move at that frame and, in a walk or a monkey run, leaves a picture.
        player.AfterEachFrame([] {
            if (const std::optional<int> code = Frame::QuitRequest())
                throw Stuck(fmt::format("The game quit with code {}", *code));
        });
        // Random input stops at the first logged error, so that the last input in the log is the
        // one near the cause. Scripts and walks play on, and fail at the end.
        if (*monkey)
            player.AfterEachFrame(Unowned([&errors] {
                if (errors > 0)
                    throw std::runtime_error("Stopped at the first error");
            }));
        if (*script)
            PlayScript(player, scriptFile);
        else if (*walk)
            PlayWalk(player, walkOptions);
        else if (*monkey)
            PlayMonkey(player, monkeyOptions, *options.seed);
    } catch (const std::exception& error) {
        // Logging the exception also raises the error count through the listener, which is what
        // turns it into a failing exit code below.
        LogError("{} (at {:.2f} s)", error.what(), Clock::Now().count());
    }
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace lk

int main(int argc, char** argv)
{
    return lk::Main(argc, argv);
}
