#pragma once

#include "engine/assets/Bundle.h"

#include <cstdint>
#include <future>

namespace lk {

// A bundle being opened on another thread. Ask IsDone once a frame.
class BundleLoad {
public:
    static BundleLoad FromFile(std::filesystem::path file);
    static BundleLoad FromBytes(std::string name, std::string bytes);

    // Never true in the frame that began the load. On the virtual clock it is always true in the next one, so that a
    // replay does not depend on the speed of the disk.
    bool IsDone() const;

    // Waits for the load. None if it failed, which has been logged.
    std::shared_ptr<Bundle> Result() const { return m_Result.get(); }

private:
    explicit BundleLoad(std::future<std::shared_ptr<Bundle>> result);

    std::shared_future<std::shared_ptr<Bundle>> m_Result;
    std::int64_t m_FirstFrame;
};

} // namespace lk
