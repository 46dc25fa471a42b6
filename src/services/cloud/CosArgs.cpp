/*
 * Turns a settings section into a storage configuration, and a request into the folder and body
 * for its credentials. The body depends on the folder, so the union id must be set before either
 * body is built.
 */
#include "services/cloud/CosArgs.h"

#include "core/Log.h"
#include "services/Hosts.h"
#include "services/cloud/COSPostData.h"

#include <fmt/format.h>

namespace lk {

namespace {

CosArgsConfig ReadConfig(const std::string& section)
{
    // The project name and data path stay empty here; CosMgr::Init fills them in for the
    // configuration it keeps.
    return {.region = Settings::GetString(section + ".region"),
            .bucket = Settings::GetString(section + ".bucket"),
            .url = UrlOnHost(section + ".credentialHost", "/cos/tmpkey")};
}

} // namespace

CosArgsConfig CosArgsConfig::Mainland()
{
    return ReadConfig("cloud.mainland");
}

CosArgsConfig CosArgsConfig::HongKong()
{
    return ReadConfig("cloud.hongKong");
}

CosArgsConfig CosArgsConfig::OtherProduct()
{
    return ReadConfig("cloud.otherProduct");
}

CosArgs::CosArgs(const CosArgsConfig& config, Type type)
    : region(config.region)
    , bucket(config.bucket)
    , url(config.url)
    , type(type)
    , projectName(config.projectName)
{
}

std::string CosArgs::GetAccessPath() const
{
    // This check comes first, so even a User request needs an id, although its folder does not
    // contain it.
    if (unionID.empty()) {
        Log::e("用户唯一标识为空");
        return {};
    }
    if (type == Type::User)
        return "user";
    // These two buckets hold no project folders, so data and crash logs share the bare id as their
    // folder.
    if (bucket == CosArgsConfig::HongKong().bucket || bucket == CosArgsConfig::OtherProduct().bucket)
        return unionID;
    // Project "product1", type Data and id "42" give "product1/data/42".
    return fmt::format("{}/{}/{}", projectName, type == Type::Data ? "data" : "crashlog", unionID);
}

std::string CosArgs::GetCosBytes(std::int32_t time) const
{
    return COSPostData::GetBytes(time, GetAccessPath(), "get");
}

std::string CosArgs::PutCosBytes(std::int32_t time) const
{
    return COSPostData::GetBytes(time, GetAccessPath(), "put");
}

} // namespace lk
