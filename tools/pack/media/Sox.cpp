/*
 * Runs SoX as a child process whose standard streams are files in memory. Generate and Apply go
 * through RunEffects, which limits the duration and turns the output bytes back into samples,
 * while EncodeOgg returns the bytes as they are. Since the input is complete before the child
 * starts and the output is read after it ends, neither side can block on a full pipe.
 */
#include "pack/media/Sox.h"

#include "pack/Files.h"
#include "pack/source/Value.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace lk::pack::Sox {

namespace {

// A `synth` without a length would never end.
constexpr int kLongestSeconds = 300;

// Describes raw mono 32-bit floats on a standard stream: the input when it stands first on the
// command line, the output when it stands second.
const std::string kRaw = fmt::format("-t f32 -r {} -c 1 -", kSampleRate);

// A file in memory, to stand for one of the program's standard streams.
class Stream {
public:
    // Copies are forbidden because the destructor closes the descriptor, which a copy would close
    // again.
    Stream() = default;
    Stream(const Stream&) = delete;
    ~Stream() { close(m_Descriptor); }

    int Descriptor() const { return m_Descriptor; }
    std::string Path() const { return fmt::format("/dev/fd/{}", m_Descriptor); }

private:
    // The flag closes this descriptor in the child; the duplicates made there as 0, 1 and 2 do not
    // inherit the flag and stay open.
    int m_Descriptor = memfd_create("sox", MFD_CLOEXEC);
};

// Arguments are split at spaces and line breaks with no quoting, so a single argument cannot
// contain either.
std::string Run(const std::string& arguments, const Samples& input, Where where)
{
    std::vector<std::string> words = Split("sox -R -V1 " + arguments, " \n");
    std::vector<char*> argv;
    // These pointers lead into the words, which must stay unchanged until the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::array<Stream, 3> streams;
    // Opening by path gives a separate file offset, so the child still reads from the beginning.
    // The temporary stream is closed, and so flushed, at the end of this statement.
    std::ofstream(streams[STDIN_FILENO].Path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int i = 0; i < std::ssize(streams); ++i)
        posix_spawn_file_actions_adddup2(&actions, streams[i].Descriptor(), i);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, "sox", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw ContentError(where, "cannot run sox: {}", std::strerror(failure));

    int status = 0;
    // A status other than 0 covers both an exit code that reports failure and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        const std::string complaint = ReadFile(streams[STDERR_FILENO].Path());
        throw ContentError(where, "{}", complaint.empty() ? "sox failed" : complaint.substr(0, complaint.find('\n')));
    }
    return ReadFile(streams[STDOUT_FILENO].Path());
}

Samples RunEffects(const std::string& source, const Samples& input, std::string_view effects, Where where)
{
    const std::string bytes =
        Run(fmt::format("{} {} {} trim 0 {}", source, kRaw, effects, kLongestSeconds), input, where);
    Samples samples(bytes.size() / sizeof(float));
    // The added trim stops an endless source at 300 seconds, so a result that reaches 13,230,000
    // samples counts as endless.
    if (samples.empty() || std::ssize(samples) >= kLongestSeconds * kSampleRate)
        throw ContentError(where, "'{}' gives no sound, or one without an end", effects);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace

// The input is SoX's null file, so the effects have to make the sound themselves.
Samples Generate(std::string_view effects, Where where)
{
    return RunEffects(fmt::format("-r {} -c 1 -n", kSampleRate), {}, effects, where);
}

Samples Apply(const Samples& input, std::string_view effects, Where where)
{
    return RunEffects(kRaw, input, effects, where);
}

std::string EncodeOgg(const Samples& input, Where where)
{
    return Run(kRaw + " -t vorbis -C 3 -", input, where);
}

} // namespace lk::pack::Sox
