#pragma once

#include "engine/base/Callback.h"

#include <filesystem>

// Packs saves and crash logs for the store, and unpacks downloaded saves. Each call answers once, on the main thread;
// wait for that before the next.
namespace lk::CosZipUtil {

constexpr std::uintmax_t kMaxZipBytes = 1'024'000;

// Stages the zip that CosMgr::PutData, or with `isLog` PutLogData, sends.
void ZipData(Callback<bool> callback, bool isLog);
void TestZipFile(const std::filesystem::path& zipPath, Callback<bool> callback);
// Unpacks what CosMgr::GetData fetched. With `move` it then replaces the saves: all of them, or none.
void UnZipData(Callback<bool> callback, bool move);

void Logs(std::string_view message);

} // namespace lk::CosZipUtil
