/*
 * Parses the published version list and finds the entry whose name is this build's channel.
 */
#include "data/remote/VersionInfos.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/storage/JsonUtil.h"

namespace lk {

// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionInfo.
static void from_json(const Json& json, VersionInfo& info)
{
    JsonUtil::Read(json, "name", info.name);
    JsonUtil::Read(json, "update", info.update);
    JsonUtil::Read(json, "version", info.version);
    JsonUtil::Read(json, "forced", info.forced);
    JsonUtil::Read(json, "title", info.title);
    JsonUtil::Read(json, "content", info.content);
    JsonUtil::Read(json, "url", info.url);
    JsonUtil::Read(json, "splash", info.splash);
    JsonUtil::Read(json, "showReview", info.showReview);
    JsonUtil::Read(json, "excludeReviewVersion", info.excludeReviewVersion);
}

static void from_json(const Json& json, VersionInfos& list)
{
    JsonUtil::Read(json, "data", list.data);
}

std::optional<VersionInfos> VersionInfos::Parse(std::string_view json)
{
    return JsonUtil::FromJson<VersionInfos>(json, "VersionInfos");
}

std::optional<VersionInfo> VersionInfos::GetVersionInfo() const
{
    // A list without data is told apart from an empty one, which ends at the channel message
    // below.
    if (!data) {
        Log::i("未获取到版本信息");
        return std::nullopt;
    }
    const std::string channel = Tools::GetChannelStr();
    // The name must match exactly, and the first of several equal names wins.
    if (const auto found = std::ranges::find(*data, channel, &VersionInfo::name); found != data->end())
        return *found;
    Log::i("未获取到渠道:" + channel + "的版本信息");
    return std::nullopt;
}

} // namespace lk
