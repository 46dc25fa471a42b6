#include "data/assets/loader/MultipleAbLoad.h"

#include "data/assets/Asset.h"

namespace lk {

void MultipleAbLoad::Load()
{
    std::erase(abNames, "");
    if (abNames.empty())
        return std::exchange(onComplete, {})();

    const Action ok = Unowned([self = shared_from_this()] {
        if (++self->loadCout == self->abNames.size())
            std::exchange(self->onComplete, {})();
    });
    const Action fail = Unowned([self = shared_from_this()] { std::exchange(self->onFiald, {})(); });
    for (const std::string& name : abNames)
        Asset::LoadABAsync(name, isShowLoad, ok, fail);
}

} // namespace lk
