#include "compliance/verification/AuthenticationCfg.h"

#include "core/storage/JsonUtil.h"

namespace lk::AuthenticationCfg {

static void from_json(const Json& json, DataItem& item)
{
    JsonUtil::Read(json, "name", item.name);
    JsonUtil::Read(json, "appID", item.appID);
    JsonUtil::Read(json, "secretKey", item.secretKey);
    JsonUtil::Read(json, "bizId", item.bizId);
}

std::optional<RootName> RootName::Parse(std::string_view json)
{
    try {
        RootName sets;
        JsonUtil::Read(Json::parse(json), "data", sets.data);
        return sets;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

const DataItem* RootName::GetByName(std::string_view name) const
{
    const auto found = std::ranges::find(data, name, &DataItem::name);
    return found == data.end() ? nullptr : &*found;
}

const DataItem* RootName::GetByTag(GameTag tag) const
{
    if (tag == GameTag::通用)
        return GetByName("universal");
    if (tag >= GameTag::product1 && tag <= GameTag::product4)
        return GetByName("product" + std::to_string(static_cast<int>(tag)));
    return data.empty() ? nullptr : &data.front();
}

} // namespace lk::AuthenticationCfg
