#pragma once

#include "services/ads/AdType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class AdBase;

// Which networks have an ad of one kind.
struct AdReadiness {
    bool ready = false;
    std::string names; // of every ready network, each followed by a comma

    explicit operator bool() const { return ready; }
};

// The ad networks by key, in the order they were added. None is ever removed.
class AdRegistry {
public:
    using Test = std::function<bool(AdBase&)>;

    // False, and nothing changes, when the key is taken.
    bool Add(std::shared_ptr<AdBase> network);
    AdBase* Find(ADTYPE type) const;

    auto begin() const { return m_Networks.begin(); }
    auto end() const { return m_Networks.end(); }

    // Asks every network, which also lets each renew its load; an open key is ready when any of them is.
    AdReadiness Ask(ADTYPE type, const Test& isReady) const;
    // The key's network if it is ready; for an open key, the first that is.
    AdBase* FindReady(ADTYPE type, const Test& isReady) const;
    // The list, followed by the registered keys that it lacks.
    std::vector<ADTYPE> Complete(std::vector<ADTYPE> preferred) const;

private:
    std::vector<std::shared_ptr<AdBase>> m_Networks;
};

// How often in a row one network was chosen.
struct LookCount {
    ADTYPE type = ADTYPE::A_Auto;
    int count = 0;
};

} // namespace lk
