#include "data/assets/ABMgr.h"

#include "core/platform/BuildSetting.h"

namespace lk {

Routine ABMgr::Init()
{
    AssetConfig::requestType = AssetRequestEnum::Builtin;
    if (BuildSetting::IsDB())
        AssetConfig::ShowLog = true;
    co_await Asset::Init();
}

} // namespace lk
