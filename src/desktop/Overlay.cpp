/*
 * Loads a prefab by name, throws if it is missing, and places a copy of it that is kept across
 * scene changes.
 */
#include "desktop/Overlay.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace lk {

Ref<Node> OpenOverlay(std::string_view name)
{
    const auto prefab = Resources::Load<Prefab>(fmt::format("Desktop/{}", name));
    if (!prefab)
        throw std::runtime_error(fmt::format("The resource Desktop/{} is missing", name));
    const Ref<Node> overlay = prefab->Instantiate();
    Scene::KeepAcrossScenes(overlay);
    return overlay;
}

} // namespace lk
