/*
 * Loads bundles and prefabs on background threads while the caller asks from frame to frame
 * whether they are done. A prefab takes two steps: its bytes are read on the calling thread, and
 * only the building goes to the background.
 */
#include "engine/assets/BundleLoad.h"

#include "engine/assets/Prefab.h"
#include "engine/base/Clock.h"
#include "engine/base/Logging.h"

namespace lk {

template <class T>
BackgroundLoad<T>::BackgroundLoad(std::future<std::shared_ptr<T>> result)
    : m_Result(std::move(result))
    , m_FirstFrame(Clock::FrameCount())
{
}

template <class T>
bool BackgroundLoad<T>::IsDone() const
{
    // Even a load that finishes at once is not done before the next frame.
    if (Clock::FrameCount() == m_FirstFrame)
        return false;
    // Under a virtual clock the answer depends on frames alone and not on the machine's speed. The
    // work may then still be running, and getting the future's value waits for it.
    return Clock::IsVirtual() || m_Result.wait_for(0s) == std::future_status::ready;
}

// The templates are defined in this file, so another asset type needs its own line here.
template class BackgroundLoad<Bundle>;
template class BackgroundLoad<Prefab>;

BundleLoad BundleLoad::FromFile(std::filesystem::path file)
{
    // The policy is explicit because a deferred task would never report ready to wait_for.
    return BundleLoad(std::async(std::launch::async, Bundle::FromFile, std::move(file)));
}

BundleLoad BundleLoad::FromBytes(std::string name, std::string bytes)
{
    return BundleLoad(std::async(std::launch::async, Bundle::FromBytes, std::move(name), std::move(bytes)));
}

PrefabLoad PrefabLoad::From(const std::shared_ptr<Bundle>& bundle, std::string_view name)
{
    std::optional<Bundle::Packed> packed = bundle ? bundle->ReadPrefab(name) : std::nullopt;
    if (!packed) {
        // A promise already kept with null lets the caller handle a failed read like any other
        // load.
        std::promise<std::shared_ptr<Prefab>> none;
        none.set_value(nullptr);
        return PrefabLoad(none.get_future());
    }
    return PrefabLoad(
        std::async(std::launch::async, [packed = std::move(*packed), bundle]() -> std::shared_ptr<Prefab> {
            // Uncaught, the exception would be stored in the future and thrown at whoever takes
            // the result.
            try {
                return std::make_shared<Prefab>(packed.name, packed.bytes, bundle);
            } catch (const std::exception& error) {
                LogError("Cannot load the Prefab {} of the bundle '{}': {}", packed.name, bundle->Name(), error.what());
                return nullptr;
            }
        }));
}

} // namespace lk
