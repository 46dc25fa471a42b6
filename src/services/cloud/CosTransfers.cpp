#include "services/cloud/CosTransfers.h"

#include "core/Log.h"
#include "core/storage/FileUtil.h"
#include "core/storage/UserData.h"
#include "services/cloud/CosAnalytics.h"
#include "services/cloud/CosConst.h"
#include "services/cloud/CosMgr.h"
#include "services/cloud/CosTips.h"
#include "services/cloud/CosToken.h"
#include "services/cloud/CosXml.h"

#include <fmt/format.h>

namespace lk {

namespace {

using Kind = CosXml::Result::Kind;

template <class Ret>
void WithCredential(CosRequest args, std::string kind,
                    void (*transfer)(const CosXml&, const CosArgs&, Callback<const Ret&>),
                    Callback<const Ret&> callback, Ret refusal)
{
    CosToken::GetToken(std::move(args), std::move(kind), Unowned([=](const CosRequest& granted) {
                           if (!granted)
                               return callback(refusal);
                           CosTips::Instance()->ShowLoading(CosTips::kTransfer, granted->showLoading);
                           transfer(CosMgr::GetCosXml(*granted), *granted, callback);
                       }));
}

CosRet NoCredential()
{
    return {CosRet::kFailed, "GetToken fail"};
}

void ReportError(const std::string& key, std::string_view operation, const CosXml::Result& result)
{
    const std::string_view side = result.kind == Kind::ClientError ? "clientEx" : "serverEx";
    Log::e(fmt::format("{} Error {} {}", operation, side, result.ErrorText()));
    CosAnalytics::CosExc(key, result.ErrorText());
}

// An object is at most a megabyte and travels in one piece.
void LogCompletion(std::string_view message)
{
    Log::i("progress = 100%");
    Log::i(message);
}

CosHeadRet HeadOutcome(const CosXml::Result& result)
{
    if (result.kind == Kind::Success)
        return CosHeadRet(CosHeadRet::HeadRetType::HasData);
    if (result.kind == Kind::Unsuccessful)
        Log::i("查询数据失败");
    else if (result.status == CosRet::kNotFound)
        Log::i("未查询到数据");
    else
        ReportError("CosHead", "Head", result);
    return {result.status, result.kind == Kind::ClientError ? result.Code() : 0};
}

CosRet GetOutcome(const CosXml::Result& result, const std::filesystem::path& file)
{
    if (result.kind == Kind::Success) {
        std::string error;
        if (!FileUtil::WriteFileByPath(file, result.body, error))
            return GetOutcome({.kind = Kind::ClientError, .message = error}, file);
        LogCompletion("下载数据成功");
        return {};
    }
    if (result.kind == Kind::Unsuccessful)
        Log::i("未发现有可下载数据");
    CosAnalytics::CosExc("CosGet", result.ErrorText());
    return {result.Code(), result.message};
}

CosRet PutOutcome(const CosXml::Result& result)
{
    if (result.kind == Kind::Success) {
        LogCompletion("上传数据成功");
        return {};
    }
    if (result.kind == Kind::Unsuccessful)
        Log::i("上传数据失败!");
    else
        ReportError("CosPut", "CosPutData", result);
    return {result.Code(), result.message};
}

} // namespace

void CosHeadData::Head(CosRequest args, CosHeadCallback callback)
{
    WithCredential(std::move(args), "", Head_Editor, std::move(callback), CosHeadRet(0, CosRet::kFailed));
}

void CosHeadData::Head_Editor(const CosXml& client, const CosArgs& args, CosHeadCallback callback)
{
    Log::i("开始查询数据");
    client.Send("HEAD", args, {}, Unowned([callback](const CosXml::Result& result) { callback(HeadOutcome(result)); }));
}

void CosGetData::GetData(CosRequest args, CosCallback callback)
{
    WithCredential(std::move(args), "", GetData_Xml, std::move(callback), NoCredential());
}

void CosGetData::GetData_Xml(const CosXml& client, const CosArgs& args, CosCallback callback)
{
    const std::filesystem::path file = (args.savePathDir.empty() ? CosConst::downlocalDir() : args.savePathDir)
                                       / (args.savedFileName.empty() ? CosConst::localFileName : args.savedFileName);
    Log::i(fmt::format("开始下载数据:{},{} {}", args.bucket, args.cosPath, file.string()));
    client.Send("GET", args, {}, Unowned([=](const CosXml::Result& result) { callback(GetOutcome(result, file)); }));
}

void CosPutData::PutObject(CosRequest args, CosCallback callback)
{
    if (std::error_code ignored; args->type == CosArgs::Type::User && !exists(args->updateFilePath, ignored))
        UserData::GetData()->SetTkId(args->unionID);
    WithCredential(std::move(args), "put", PutObject_Xml, std::move(callback), NoCredential());
}

void CosPutData::PutObject_Xml(const CosXml& client, const CosArgs& args, CosCallback callback)
{
    std::string bytes = FileUtil::ReadFileByPathToByte(args.updateFilePath).value_or("");
    if (bytes.empty()) {
        const CosRet nothingToSend(CosRet::kFailed, "CosPutData Data is NULL");
        Log::e(nothingToSend.msg);
        return callback(nothingToSend);
    }
    Log::i(fmt::format("开始上传数据:{},{},{}", args.bucket, args.cosPath, args.updateFilePath.string()));
    client.Send("PUT", args, std::move(bytes),
                Unowned([callback](const CosXml::Result& result) { callback(PutOutcome(result)); }));
}

} // namespace lk
