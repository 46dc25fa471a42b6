/*
 * Starts an ad class on the Android side and passes calls to its static methods by name.
 */
#include "services/ads/networks/AdAndroid.h"

#include "core/platform/Platform.h"
#include "engine/base/Logging.h"
#include "services/Plugins.h"

namespace lk {

AdAndroid* AdAndroid::Init(std::string_view configuration, std::string className)
{
    // Stored before the first Call, which reads it to find the class.
    javaClass = std::move(className);
    if (!Platform::IsRuntimeAndroid())
        return nullptr;
    try {
        Call("init", configuration);
    } catch (const std::exception& error) {
        LogError("==[{0}]==:  {1}", javaClass, error.what());
    }
    return this;
}

bool AdAndroid::Call(std::string_view method, std::optional<std::string_view> argument) const
{
    // Off Android the plug-in isn't looked up and the answer is false.
    return Platform::IsRuntimeAndroid() && Plugins::Get<AndroidClasses>().CallStatic(javaClass, method, argument);
}

} // namespace lk
