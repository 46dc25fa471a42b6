#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace lk {

// Where the objects lie, and who hands out credentials for them.
struct CosArgsConfig {
    static CosArgsConfig Mainland();
    static CosArgsConfig HongKong();
    static CosArgsConfig OtherProduct();

    std::string region;
    std::string bucket;
    std::string url; // of the credential endpoint
    std::string projectName;
    std::filesystem::path dataPath;
};

// One storage request, filled in as it passes from step to step.
struct CosArgs {
    enum class Type { Data, CrashLog, User };

    CosArgs(const CosArgsConfig& config, Type type);

    // The folder that a credential is asked for. Empty, after an error line, when there is no union id.
    std::string GetAccessPath() const;
    // The body of the credential request.
    std::string GetCosBytes(std::int32_t time) const;
    std::string PutCosBytes(std::int32_t time) const;

    std::string secretid;
    std::string secretkey;
    std::string token;
    std::string region;
    std::string bucket;
    std::string url;
    Type type;
    std::string projectName;
    std::string cosPath; // the object's key
    std::int32_t expire_time = 0;
    std::int32_t start_time = 0;
    std::filesystem::path savePathDir; // these two default to the staging folder's
    std::string savedFileName;
    std::filesystem::path updateFilePath;
    std::string unionID;
    std::string otherStr; // the credential reply as it came
    std::string err_msg;
    std::int32_t err_code = 0;
    bool showLoading = true;
};

using CosRequest = std::shared_ptr<CosArgs>;

} // namespace lk
