/*
 * Chooses built-in bundles before Asset::Init() starts, because that reads requestType.
 */
#include "data/assets/ABMgr.h"

#include "core/Tools.h"

namespace lk {

Routine ABMgr::Init()
{
    AssetConfig::requestType = AssetRequestEnum::Builtin;
    if (Tools::IsDev())
        AssetConfig::ShowLog = true;
    co_await Asset::Init();
}

} // namespace lk
