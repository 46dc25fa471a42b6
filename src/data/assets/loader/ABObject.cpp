#include "data/assets/loader/ABObject.h"

#include "engine/scene/Scene.h"

namespace lk {

Ref<ABObject> ABObject::Create(const std::string& abname, std::shared_ptr<Bundle> abundle)
{
    static Ref<Node> abGroup;
    if (!abGroup) {
        abGroup = Node::Create("[ABGroup]");
        Scene::KeepAcrossScenes(abGroup);
    }
    const auto holder = Node::Create(abname, abGroup)->AddComponent<ABObject>();
    holder->abName = abname;
    holder->bundle = std::move(abundle);
    return holder;
}

std::shared_ptr<void> ABObject::LoadAsset(AssetKind kind, std::string_view name) const
{
    return bundle ? bundle->Load(kind, name) : nullptr;
}

std::shared_ptr<void> ABObject::LoadAsset(std::string_view name) const
{
    using enum AssetKind;
    for (const AssetKind kind : {Prefab, Sprite, AudioClip, Font, TextAsset}) {
        if (auto asset = LoadAsset(kind, name))
            return asset;
    }
    return nullptr;
}

void ABObject::Unload(bool)
{
    bundle.reset();
    GetNode().Destroy();
}

} // namespace lk
