/*
 * Runs the measurements group by group, gathers their values in one Samples object and prints each
 * figure from it. Walks and the still window run through Measure, each in a forked child that
 * hands its medians back in a file, while the start and bare-window measurements are called
 * directly. Figures derived from others are added only after those have been measured.
 */
#include "bot/bench/Bench.h"

#include "bot/bench/Measurements.h"
#include "bot/bench/Process.h"
#include "bot/bench/Samples.h"
#include "bot/bench/VirtualDisplay.h"
#include "engine/base/Logging.h"

namespace lk {

namespace {

// A start takes a moment only, and wanders more than a walk does.
constexpr int kStartsPerRun = 5;
// Far enough into the walk for the tutorial's finger to be gone.
constexpr int kGoalsBeforeRest = 10;
constexpr int kMostHungStarts = 3;

class Bench {
public:
    // Keeps references only, so both sets of options must outlive the bench.
    Bench(const Options& options, const BenchOptions& bench)
        : m_Options(options)
        , m_Bench(bench)
    {
    }

    void Frames()
    {
        for (int run = 0; run < m_Bench.runs; ++run) {
            // The temporary folder lives until the end of this statement, by which time the child
            // has been joined and its results read.
            Measure(MeasureWalk, TempFolder(), m_Bench.steps, m_Samples);
            Measure(MeasureFrames, TempFolder(), m_Bench.steps, m_Samples);
        }
        Print("frame_time", "ms");
        Print("still_frame_allocations", "allocations");
        Print("still_room_redraws", "frames/s");
        Print("draw_calls", "calls");
        Print("room_entry_stall", "ms");
        Print("walk_speed", "x");
    }

    void Window()
    {
        const TempFolder save;
        Samples unused;
        // Prepares the save that all the starts below share. Its walk is capped at ten goals: 25
        // steps become 10, while 4 stay 4. Its samples are dropped.
        Measure(MeasureWalk, save, std::min(m_Bench.steps.value_or(kGoalsBeforeRest), kGoalsBeforeRest), unused);

        // In turns, so that both meet the same load. A pair in which either hung is taken again.
        for (int start = 0, hung = 0; start < m_Bench.runs * kStartsPerRun; ++start) {
            // Collects one pair apart, so that a hang in the second start also discards the first
            // one's time.
            Samples pair;
            try {
                // Called directly because the catch below needs the StartTimeout itself. Through
                // Measure, a failure would arrive as Join's plain runtime_error.
                MeasureBareWindow(RunIn(save, {}, pair));
                MeasureStart(RunIn(save, {}, pair));
            } catch (const StartTimeout& error) {
                // The fourth hung start in all, not in a row, gives up.
                if (++hung > kMostHungStarts)
                    throw;
                LogWarning("{}; taking that pair again", error.what());
                // Cancels the loop's increment, so five runs still yield 25 complete pairs.
                --start;
                continue;
            }
            m_Samples.AddText(pair.ToText());
        }
        m_Samples.Add("start_time_over_bare", Value("start_time") / Value("bare_start_time"));
        Print("bare_start_time", "ms");
        Print("start_time", "ms");
        Print("start_time_over_bare", "x");

        Measure(MeasureStillWindow, save, {}, m_Samples);
        Print("still_window_cpu", "%");
    }

    void Memory()
    {
        MeasureBareWindow(RunIn(TempFolder(), {}, m_Samples));
        Measure(MeasureMemory, TempFolder(), m_Bench.steps, m_Samples);
        m_Samples.Add("peak_memory_over_bare", Value("peak_memory") - Value("bare_memory"));
        for (const char* figure :
             {"bare_memory", "peak_memory", "peak_memory_over_bare", "memory_growth", "heap_growth"})
            Print(figure, "MB");
    }

private:
    BenchRun RunIn(const TempFolder& folder, std::optional<int> steps, Samples& samples) const
    {
        // The options are copied, so the new data folder stays within this run. The samples are
        // held by reference and must outlive it.
        BenchRun run{m_Options, steps, samples};
        run.options.dataDir = folder.Path();
        return run;
    }

    void Measure(void (*measurement)(const BenchRun&), const TempFolder& folder, std::optional<int> steps,
                 Samples& samples) const
    {
        const std::filesystem::path results = folder / "samples.json";
        // Runs in the child, whose memory the parent does not share, so the values must travel
        // through the file.
        const auto body = [&] {
            Samples taken;
            measurement(RunIn(folder, steps, taken));
            WriteFileAtomically(results, taken.ToText());
        };
        // Join throws if the child failed, so the file is read only after a run that succeeded.
        Process(body, "/dev/null").Join();
        samples.AddText(ReadWholeFile(results).value());
    }

    // Takes the highest place, and throws if the figure has no samples.
    double Value(const std::string& figure) const { return m_Samples.Places(figure).at(0).value; }

    // A walk that is cut short may give nothing for a figure.
    void Print(const std::string& figure, std::string_view unit) const
    {
        const std::vector<Samples::Place> places = m_Samples.Places(figure);
        if (places.empty())
            return;
        fmt::print("{} {:.4g} {}\n", figure, places.front().value, unit);
        // The count is capped because taking more elements than a span holds is undefined.
        for (const auto& [name, value] :
             std::span(places).first(std::min<std::size_t>(m_Bench.places, places.size()))) {
            // Samples added without a place have an empty name, and their value is already on the
            // line above.
            if (!name.empty())
                fmt::print("    {:.4g} in {}\n", value, name);
        }
        std::fflush(stdout);
    }

    const Options& m_Options;
    const BenchOptions& m_Bench;
    Samples m_Samples;
};

} // namespace

void RunBench(const Options& options, const BenchOptions& benchOptions)
{
    // Declared before the bench, so the server outlives every measurement. Children inherit the
    // display's variables from this process.
    std::optional<VirtualDisplay> display;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        display.emplace(1280, 1280);

    Bench bench(options, benchOptions);
    // Without a chosen group the name is compared with itself, so every group runs. With "window",
    // only that one does.
    const auto wanted = [&](std::string_view group) { return benchOptions.only.value_or(std::string(group)) == group; };
    if (wanted("frames"))
        bench.Frames();
    if (wanted("window"))
        bench.Window();
    if (wanted("memory"))
        bench.Memory();
}

} // namespace lk
