#pragma once

#include <map>
#include <string>

namespace lk {

// Where bundles come from.
enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

struct ABConfig {
    std::string ABName;
    std::string Md5;      // a version tag, or empty
    std::string RealName; // the file
};

// The settings of the asset service. Set them before Asset::Init.
namespace AssetConfig {

inline AssetRequestEnum requestType = AssetRequestEnum::Builtin;
// The base of the remote and web sources' downloads.
inline std::string cdnUrl_AppRemote;
// Logs every load, and every lookup that finds nothing.
inline bool ShowLog = false;
inline std::map<std::string, ABConfig> ABNameMap;

// Starts the name map afresh. Downloaded bundles are named by the built-in list "abmd5".
void Parse();
// A bundle that the map lacks is its own file, without a tag.
const ABConfig& GetAbConfig(const std::string& abName);

} // namespace AssetConfig

} // namespace lk
