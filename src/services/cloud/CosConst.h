#pragma once

#include "engine/system/Device.h"

// Where saves and crash logs lie on their way to and from the store.
namespace lk::CosConst {

constexpr std::string_view localFileName = "cosdata.zip";
constexpr std::string_view putdataFileName = "putdata.zip";
constexpr std::string_view putlogFileName = "putlog.zip";

inline std::filesystem::path path()
{
    return Device::PersistentDataPath() / "cos_temp";
}

inline std::filesystem::path downlocalDir()
{
    return path() / "get";
}

inline std::filesystem::path putdataPath()
{
    return path() / "put";
}

inline std::filesystem::path putlogPath()
{
    return path() / "putlog";
}

} // namespace lk::CosConst
