/*
 * Keeps the networks in a vector and searches it by key, so the order of registration decides
 * which ready network FindReady returns for an open key.
 */
#include "services/ads/routing/AdRegistry.h"

#include "services/ads/networks/AdBase.h"

#include <algorithm>

namespace lk {

bool AdRegistry::Add(std::shared_ptr<AdBase> network)
{
    // The first network to claim a key keeps it. The pointer must not be null.
    if (Find(network->adType))
        return false;
    m_Networks.push_back(std::move(network));
    return true;
}

AdBase* AdRegistry::Find(ADTYPE type) const
{
    const auto found = std::ranges::find(m_Networks, type, &AdBase::adType);
    return found != m_Networks.end() ? found->get() : nullptr;
}

AdReadiness AdRegistry::Ask(ADTYPE type, const Test& isReady) const
{
    AdReadiness readiness;
    for (const auto& network : m_Networks) {
        if (!isReady(*network))
            continue;
        // Only a matching key sets ready, but the name of each ready network is added, so names
        // can be filled while ready is false.
        readiness.ready |= IsAnyNetwork(type) || network->adType == type;
        readiness.names.append(ToString(network->adType)).append(",");
    }
    return readiness;
}

AdBase* AdRegistry::FindReady(ADTYPE type, const Test& isReady) const
{
    for (const auto& network : m_Networks) {
        // The key is compared first, so networks under other keys are not polled.
        if ((IsAnyNetwork(type) || network->adType == type) && isReady(*network))
            return network.get();
    }
    return nullptr;
}

std::vector<ADTYPE> AdRegistry::Complete(std::vector<ADTYPE> preferred) const
{
    for (const auto& network : m_Networks) {
        // Preferred A, B with B, C registered gives A, B, C: preferred keys stay in front even
        // when nothing is registered for them.
        if (std::ranges::count(preferred, network->adType) == 0)
            preferred.push_back(network->adType);
    }
    return preferred;
}

} // namespace lk
