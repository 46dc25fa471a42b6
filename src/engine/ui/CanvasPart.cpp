#include "engine/ui/CanvasPart.h"

#include "engine/base/Immortal.h"

#include <typeinfo>
#include <unordered_map>

namespace lk {
namespace {

// Asked of every component in every frame, and a cast that fails compares the name of each base class.
bool IsPart(const Component& component)
{
    static Immortal<std::unordered_map<const std::type_info*, bool>> known;
    const auto [place, isNew] = known->try_emplace(&typeid(component));
    if (isNew)
        place->second = dynamic_cast<const CanvasPart*>(&component);
    return place->second;
}

} // namespace

CanvasParts CanvasParts::Of(const Node& node)
{
    CanvasParts parts;
    for (const auto& component : node.Components()) {
        if (component->IsAlive() && IsPart(*component))
            static_cast<CanvasPart&>(*component).Enlist(parts);
    }
    return parts;
}

} // namespace lk
