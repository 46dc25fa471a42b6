/*
 * Entry point for cloud storage of the identity record, saves and crash logs. Init picks the
 * configuration once, and each operation checks for it before it builds a request. Save and log
 * operations run under a loading dialog with a time limit, while identity requests run without
 * one. Transfers get their storage client from here, with the credentials of their own request.
 */
#include "services/cloud/CosMgr.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/TimeMgr.h"
#include "core/storage/UserData.h"
#include "services/cloud/CosTips.h"
#include "services/cloud/CosTransfers.h"
#include "services/cloud/CosXml.h"

#include <array>

namespace lk {

namespace {

constexpr Seconds kLongestDialog = 20s;
// Indexed by the value of CosProjectName, so the order must follow that enum. The names become the
// first folder of object keys, and changing one would lose touch with the objects already stored.
constexpr std::array kProjectNames = {"product0", "product1", "product2", "other"};
constexpr const char* kNotInitialised = "Cos 还未 初始化!";

template <class Ret>
Ret NotInitialised()
{
    // A head result is built from two codes and has no room for the message.
    if constexpr (std::is_same_v<Ret, CosHeadRet>)
        return {CosRet::kFailed, CosRet::kFailed};
    else
        return {CosRet::kFailed, kNotInitialised};
}

CosRequest UserRequest(const CosArgsConfig& config)
{
    const auto args = std::make_shared<CosArgs>(config, CosArgs::Type::User);
    args->unionID = Tools::GetTkID();
    args->showLoading = false;
    return args;
}

} // namespace

void CosMgr::Init(CosProjectName project, std::filesystem::path dataPath, CosRegionType region)
{
    // The first call wins; a later one with another project or region changes nothing.
    if (cosArgsConfig)
        return;
    // The region outranks the project: with EN even product0 gets the Hong Kong store.
    if (region == CosRegionType::EN)
        cosArgsConfig = CosArgsConfig::HongKong();
    else
        cosArgsConfig = project == CosProjectName::product0 ? CosArgsConfig::OtherProduct() : CosArgsConfig::Mainland();
    cosArgsConfig->projectName = kProjectNames.at(static_cast<std::size_t>(project));
    cosArgsConfig->dataPath = std::move(dataPath);
}

const CosXml& CosMgr::GetCosXml(const CosArgs& args)
{
    // Built on first use with the region chosen by Init; before Init, value() throws. The client
    // is shared, so each call replaces the credentials seen through references handed out earlier.
    static CosXml _cosXml(Instance()->cosArgsConfig.value().region);
    _cosXml.SetCredential(args);
    return _cosXml;
}

void CosMgr::GetUser(CosCallback callback) const
{
    if (!CheckInit())
        return callback(NotInitialised<CosRet>());

    const CosRequest args = UserRequest(CosArgsConfig::Mainland());
    Log::i("====TkID:" + args->unionID);
    // The download lands beside the live record under a name ending in ".download", so a broken
    // transfer cannot overwrite the record.
    const std::filesystem::path aside = UserData::FilePath().concat(".download");
    args->savePathDir = aside.parent_path();
    args->savedFileName = aside.filename();
    CosGetData::GetData(args, Unowned([=](const CosRet& result) {
                            // A finished download counts as success only once UserData has adopted
                            // it; a failed transfer skips this and reports its own result.
                            if (result.IsSuc() && !UserData::AdoptFile(aside))
                                return callback({CosRet::kFailed, "The cloud copy of the identity record is damaged"});
                            callback(result);
                        }));
}

void CosMgr::PutUser() const
{
    if (!CheckInit())
        return;
    const CosRequest args = UserRequest(CosArgsConfig::Mainland());
    args->updateFilePath = UserData::FilePath();
    // The empty callback means that the caller learns nothing of the outcome.
    CosPutData::PutObject(args, {});
}

void CosMgr::HeadUser(CosHeadCallback callback) const
{
    if (!CheckInit())
        return callback(NotInitialised<CosHeadRet>());
    CosHeadData::Head(UserRequest(*cosArgsConfig), std::move(callback));
}

void CosMgr::HeadData(std::string unionID, CosHeadCallback callback) const
{
    RunWithDialog(CosArgs::Type::Data, std::move(unionID), CosHeadData::Head, std::move(callback));
}

void CosMgr::GetData(std::string unionID, CosCallback callback) const
{
    RunWithDialog(CosArgs::Type::Data, std::move(unionID), CosGetData::GetData, std::move(callback));
}

void CosMgr::PutData(std::string unionID, CosCallback callback) const
{
    RunWithDialog(CosArgs::Type::Data, std::move(unionID), CosPutData::PutObject, std::move(callback));
}

void CosMgr::PutLogData(std::string unionID, CosCallback callback) const
{
    RunWithDialog(CosArgs::Type::CrashLog, std::move(unionID), CosPutData::PutObject, std::move(callback));
}

bool CosMgr::CheckInit() const
{
    if (!cosArgsConfig)
        Log::w(kNotInitialised);
    return cosArgsConfig.has_value();
}

// Ret is deduced from both the operation and the callback, so a head operation cannot be paired
// with a callback for a plain result.
template <class Ret>
void CosMgr::RunWithDialog(CosArgs::Type type, std::string unionID, void (*operation)(CosRequest, Callback<const Ret&>),
                           Callback<const Ret&> callback) const
{
    if (!CheckInit())
        return callback(NotInitialised<Ret>());

    const auto args = std::make_shared<CosArgs>(*cosArgsConfig, type);
    args->unionID = std::move(unionID);
    // Once the dialog is closed, a later step of a slow request must not bring it back.
    const Action closeDialog = Unowned([args] {
        // The exchange makes closing a one-time act. If a request ends after 25 seconds, the timer
        // has already closed the dialog at 20, and the second call does not hide one that another
        // request may have opened since.
        if (std::exchange(args->showLoading, false))
            CosTips::Instance()->HideLoading();
    });
    // The timer is added before the operation starts, because an operation that called back at
    // once would otherwise remove nothing and leave the task behind.
    TimeMgr::Instance()->AddTask(kLongestDialog, false, closeDialog);
    operation(args, Unowned([=](const Ret& result) {
                  closeDialog();
                  // Removing the task also drops its hold on the request, which would otherwise
                  // last until the time limit.
                  TimeMgr::Instance()->RemoveTask(closeDialog);
                  callback(result);
              }));
}

} // namespace lk
