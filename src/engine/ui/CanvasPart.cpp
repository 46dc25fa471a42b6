/*
 * Gathers a node's canvas components afresh on each call by letting every living one enter itself
 * in the result.
 */
#include "engine/ui/CanvasPart.h"

namespace lk {

CanvasParts CanvasParts::Of(const Node& node)
{
    CanvasParts parts;
    for (const auto& component : node.Components()) {
        if (component->IsAlive() && IsA<CanvasPart>(*component))
            static_cast<CanvasPart&>(*component).Enlist(parts);
    }
    return parts;
}

} // namespace lk
