/*
 * Queues a plug-in's answer for the main thread and there resolves the node and method by name.
 */
#include "services/android/NativeMessage.h"

#include "core/dispatch/Loom.h"
#include "core/dispatch/MonoSingleton.h"

namespace lk {

void SendNativeMessage(std::string path, std::string method, std::string text)
{
    // The texts are moved into the task, so the sender's strings need not outlive the call.
    Loom::QueueOnMainThread(Unowned([path = std::move(path), method = std::move(method), text = std::move(text)] {
        const Ref<Node> node = MonoSingletonCreator::FindGameObject(path, false, false);
        // A missing node and a missing method both end in the same warning.
        if (const auto receiver = node ? ClassRegistry::Instance().Bind(node, method) : std::nullopt)
            receiver->Invoke(text);
        else
            LogWarning("The native message {} found no receiver at {}", method, path);
    }));
}

} // namespace lk
