#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Every key, host, id, channel and build flag. The values of content/settings/default.json are compiled in, so the
// game can never start without the key of its saves; overlays are merged over them. Any thread may read.
//
// A path names nested members, as in "build.privacyUrl". A missing setting reads as the fallback; so does one of
// another type, after an error line.
namespace lk::Settings {

std::string GetString(std::string_view path, std::string_view fallback = {});
int GetInt(std::string_view path, int fallback = 0);
float GetFloat(std::string_view path, float fallback = 0);
bool GetBool(std::string_view path, bool fallback = false);
std::vector<std::string> GetStrings(std::string_view path);
nlohmann::ordered_json GetJson(std::string_view path); // null when missing

// Objects merge member by member, null removes a member, anything else replaces it. Throws, and changes nothing, when
// the overlay is not a JSON object or would change the type of a setting.
void Overlay(std::string_view json);
void OverlayFile(const std::filesystem::path& file);

} // namespace lk::Settings
