#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

namespace lk {

// Holds one loaded bundle, on a node of its name under "[ABGroup]".
class ABObject : public Component {
public:
    static Ref<ABObject> Create(const std::string& abname, std::shared_ptr<Bundle> abundle);

    std::shared_ptr<void> LoadAsset(AssetKind kind, std::string_view name) const;
    // Of whatever kind.
    std::shared_ptr<void> LoadAsset(std::string_view name) const;
    void Unload(bool unloadAllLoadedObjects);

    std::string abName;
    std::shared_ptr<Bundle> bundle;
};

} // namespace lk
