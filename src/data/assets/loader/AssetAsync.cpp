#include "data/assets/loader/AssetAsync.h"

#include "engine/assets/Resources.h"
#include "engine/base/Logging.h"

namespace lk {

void AssetAsync::LoadRes() const
{
    if (Asset::IsLoading(abName))
        Asset::Instance()->StartRoutine(ILoadRes(*this));
    else
        Asset::LoadABAsync(abName, isShowLoad, Unowned([load = *this] { load.Deliver(); }));
}

// Waits for the request rather than for the bundle, which may never come.
Routine AssetAsync::ILoadRes(AssetAsync load)
{
    while (Asset::IsLoading(load.abName))
        co_await NextFrame{};
    load.Deliver();
}

void AssetAsync::Deliver() const
{
    std::shared_ptr<void> asset = Asset::LoadAsset(kind, abName, fileName);
    if (!asset && kind == AssetKind::Sprite) {
        LogInfo("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, abName);
        asset = Resources::Load(kind, "ZentorMask_a");
    }
    callBack(std::move(asset));
}

} // namespace lk
