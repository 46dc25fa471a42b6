#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace lk {

// Several bundles with one completion. The loads that it starts keep it alive.
class MultipleAbLoad : public std::enable_shared_from_this<MultipleAbLoad> {
public:
    void Load();

    std::vector<std::string> abNames;
    bool isShowLoad = false;
    Action onComplete;
    Action onFiald;

private:
    std::size_t loadCout = 0;
};

} // namespace lk
