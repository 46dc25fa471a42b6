#include "engine/ui/CanvasPart.h"

namespace lk {

CanvasParts CanvasParts::Of(const Node& node)
{
    CanvasParts parts;
    for (const auto& component : node.Components()) {
        if (auto* part = dynamic_cast<CanvasPart*>(component.get()); part && part->IsAlive())
            part->Enlist(parts);
    }
    return parts;
}

} // namespace lk
