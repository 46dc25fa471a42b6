#pragma once

#include "core/dispatch/Singleton.h"
#include "services/cloud/CosArgs.h"
#include "services/cloud/CosRet.h"

#include <optional>

namespace lk {

class CosXml;

// The game's door to the object store. A request gets the server time, exchanges it for a temporary credential and
// then transfers; it calls back once, on the main thread, also when it is made before Init.
class CosMgr : public Singleton<CosMgr> {
public:
    enum class CosRegionType { CN, EN };
    // The first three are other products. The first of them has a bucket of its own.
    enum class CosProjectName { product0, product1, product2, other };

    // Only the first call counts. It sends nothing.
    void Init(CosProjectName project, std::filesystem::path dataPath, CosRegionType region);
    // None before Init.
    const std::optional<CosArgsConfig>& Config() const { return cosArgsConfig; }
    // The one client, ready to sign with the request's credential.
    static const CosXml& GetCosXml(const CosArgs& args);

    // The identity record. These show no dialog, and only a sound copy replaces the local file.
    void GetUser(CosCallback callback) const;
    void PutUser() const;
    void HeadUser(CosHeadCallback callback) const;

    // Zipped saves and crash logs (see CosZipUtil), behind the loading dialog.
    void HeadData(std::string unionID, CosHeadCallback callback) const;
    void GetData(std::string unionID, CosCallback callback) const;
    void PutData(std::string unionID, CosCallback callback) const;
    void PutLogData(std::string unionID, CosCallback callback) const;

private:
    bool CheckInit() const;
    template <class Ret>
    void RunWithDialog(CosArgs::Type type, std::string unionID, void (*operation)(CosRequest, Callback<const Ret&>),
                       Callback<const Ret&> callback) const;

    std::optional<CosArgsConfig> cosArgsConfig;
};

} // namespace lk
