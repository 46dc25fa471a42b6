/*
 * Counts saves and writer's turns after each frame and, when the chosen moment comes, flushes the
 * records and ends the process. Until then it flushes once per write period, so the files on disk
 * keep up with play.
 */
#include "bot/KillSwitch.h"

#include "bot/walk/Walker.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/KvData.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace lk {

namespace {

std::atomic<int> operationsLeft;

// The kernel signals each operation before the call that made it returns.
void KillAfterOperations(const std::filesystem::path& folder, int count)
{
    // Set before the handler and the watch exist, so that no signal finds an old count.
    operationsLeft = count;
    std::signal(SIGIO, [](int) {
        if (--operationsLeft == 0)
            std::raise(SIGKILL);
    });
    std::filesystem::create_directories(folder);
    const int watch = inotify_init();
    if (inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0 || fcntl(watch, F_SETOWN, getpid()) < 0
        || fcntl(watch, F_SETFL, O_ASYNC) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot watch " + folder.string());
}

std::string_view Describe(Walker::Moment moment)
{
    using enum Walker::Moment;
    return moment == Unlock ? "an unlock delay" : moment == CutScene ? "a cut-scene" : "free play";
}

} // namespace

KillSwitch::KillSwitch(Player& player, int moment, std::optional<int> operation)
    : m_Moment(moment)
    , m_Operation(operation)
{
    player.AfterEachFrame({this, &KillSwitch::OnFrame});
}

void KillSwitch::OnFrame()
{
    const bool isWritersTurn = Clock::RealTime() - m_LastWrite >= DataSaveHelper::kWritePeriod;
    m_TurnsInUnlocks += isWritersTurn && Walker::NowPlaying() == Walker::Moment::Unlock;
    // With 3 frames saved and 2 turns in unlocks, moment 5 is reached. This comes before the flush
    // below, so the pending write is left for Kill to cut short.
    if (DataSaveHelper::FramesSaved() + m_TurnsInUnlocks >= m_Moment)
        Kill();
    if (isWritersTurn) {
        DataSaveHelper::Flush();
        m_LastWrite = Clock::RealTime();
    }
}

void KillSwitch::Kill() const
{
    fmt::print("Killed at {:.2f} s in {}, during {}\n", Clock::Now().count(), Walker::DescribeView(),
               Describe(Walker::NowPlaying()));
    // SIGKILL runs no exit code, so buffered output would be lost.
    std::fflush(stdout);
    if (m_Operation)
        KillAfterOperations(KvDataConfig::fileSavePath(), *m_Operation);
    DataSaveHelper::Flush();
    std::raise(SIGKILL);
    std::abort();
}

} // namespace lk
