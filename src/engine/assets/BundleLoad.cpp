#include "engine/assets/BundleLoad.h"

#include "engine/base/Clock.h"

namespace lk {

BundleLoad::BundleLoad(std::future<std::shared_ptr<Bundle>> result)
    : m_Result(std::move(result))
    , m_FirstFrame(Clock::FrameCount())
{
}

BundleLoad BundleLoad::FromFile(std::filesystem::path file)
{
    return BundleLoad(std::async(std::launch::async, Bundle::FromFile, std::move(file)));
}

BundleLoad BundleLoad::FromBytes(std::string name, std::string bytes)
{
    return BundleLoad(std::async(std::launch::async, Bundle::FromBytes, std::move(name), std::move(bytes)));
}

bool BundleLoad::IsDone() const
{
    if (Clock::FrameCount() == m_FirstFrame)
        return false;
    return Clock::IsVirtual() || m_Result.wait_for(0s) == std::future_status::ready;
}

} // namespace lk
