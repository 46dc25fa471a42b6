#include "core/storage/BackgroundFile.h"

#include "core/storage/FileUtil.h"

namespace lk {

void BackgroundFile::Write(std::filesystem::path file, std::string text)
{
    const std::scoped_lock lock(m_Mutex);
    m_Next = {std::move(file), std::move(text)};
    if (m_Busy)
        return;
    m_Worker = std::async(std::launch::async, [this] {
        while (const std::optional<Job> job = TakeJob())
            FileUtil::WriteFileByPath(job->file, job->text);
    });
    m_Busy = true;
}

void BackgroundFile::Finish()
{
    if (m_Worker.valid())
        m_Worker.get();
}

std::optional<BackgroundFile::Job> BackgroundFile::TakeJob()
{
    const std::scoped_lock lock(m_Mutex);
    m_Busy = m_Next.has_value();
    return std::exchange(m_Next, std::nullopt);
}

} // namespace lk
