#pragma once

#include "engine/assets/Bundle.h"

#include <cstdint>
#include <future>

namespace lk {

class Prefab;

// An asset being read on another thread. Ask IsDone once a frame.
template <class T>
class BackgroundLoad {
public:
    // Never true in the frame that began the load. On the virtual clock it is always true in the next one, so that a
    // replay does not depend on the speed of the disk.
    bool IsDone() const;

    // Waits for the load. None if it failed, which has been logged.
    std::shared_ptr<T> Result() const { return m_Result.get(); }

protected:
    explicit BackgroundLoad(std::future<std::shared_ptr<T>> result);

private:
    std::shared_future<std::shared_ptr<T>> m_Result;
    std::int64_t m_FirstFrame;
};

// A bundle being opened.
class BundleLoad : public BackgroundLoad<Bundle> {
public:
    static BundleLoad FromFile(std::filesystem::path file);
    static BundleLoad FromBytes(std::string name, std::string bytes);

private:
    using BackgroundLoad::BackgroundLoad;
};

// A scene of a loaded bundle being parsed, which for a room takes longer than a frame should. Its bytes are read
// where the load begins, since an archive serves one thread at a time.
class PrefabLoad : public BackgroundLoad<Prefab> {
public:
    static PrefabLoad From(const std::shared_ptr<Bundle>& bundle, std::string_view name);

private:
    using BackgroundLoad::BackgroundLoad;
};

} // namespace lk
