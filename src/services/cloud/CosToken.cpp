#include "services/cloud/CosToken.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/storage/JsonUtil.h"
#include "engine/base/Logging.h"
#include "services/cloud/CosAnalytics.h"
#include "services/cloud/CosConst.h"
#include "services/cloud/CosTime.h"
#include "services/cloud/CosTips.h"

namespace lk::CosToken {

namespace {

// False for a refusal, and for a text that is no credential reply.
bool ReadCredential(const std::string& text, CosArgs& args)
{
    try {
        const Json reply = Json::parse(text);
        JsonUtil::Read(reply, "err_code", args.err_code);
        JsonUtil::Read(reply, "err_msg", args.err_msg);
        JsonUtil::Read(reply, "secretid", args.secretid);
        JsonUtil::Read(reply, "secretkey", args.secretkey);
        JsonUtil::Read(reply, "token", args.token);
        JsonUtil::Read(reply, "start_time", args.start_time);
        JsonUtil::Read(reply, "expire_time", args.expire_time);
    } catch (const Json::exception&) {
        return false;
    }
    args.otherStr = text;
    return args.err_code <= 0;
}

void NameObject(CosArgs& args)
{
    const std::string folder = args.GetAccessPath();
    switch (args.type) {
    case CosArgs::Type::Data:
        args.cosPath = folder + "/clouddata.zip";
        args.updateFilePath = CosConst::putdataPath() / CosConst::putdataFileName;
        break;
    case CosArgs::Type::CrashLog:
        args.cosPath = fmt::format("{}/logdata{}.zip", folder, Tools::GetStringTime("yyyyMMddHHmmss"));
        args.updateFilePath = CosConst::putlogPath() / CosConst::putlogFileName;
        break;
    case CosArgs::Type::User:
        args.cosPath = fmt::format("{}/{}.txt", folder, args.unionID);
        break;
    }
}

bool Accept(const HttpRet& reply, CosArgs& args)
{
    if (!reply.isOk()) {
        LogWarning("The credential request failed: {} {}", reply.code, reply.msg);
        CosAnalytics::CosExc("CosPostToken", reply.msg);
        return false;
    }
    if (!ReadCredential(reply.text(), args)) {
        LogWarning("The credential was refused: {} {}", args.err_code, args.err_msg);
        return false;
    }
    NameObject(args);
    Log::i("换取临时密钥成功!");
    return true;
}

} // namespace

void GetToken(CosRequest args, std::string kind, Done callback)
{
    // Without a union id, every player would share one object.
    if (args->GetAccessPath().empty())
        return callback(nullptr);

    CosTips::Instance()->ShowLoading(CosTips::kServerTime, args->showLoading);
    Log::i("开始获取服务器时间");
    if (args->type == CosArgs::Type::User && Tools::IsGetServerTime())
        return PostMsg(static_cast<std::int32_t>(Tools::GetServerTime()), args, kind, callback);

    CosTime::GetTime(args->region, Unowned([=](std::int32_t time) {
                         if (time > 0)
                             return PostMsg(time, args, kind, callback);
                         Log::i("服务器时间获取失败!");
                         callback(nullptr);
                     }));
}

void PostMsg(std::int32_t time, CosRequest args, std::string_view kind, Done callback)
{
    std::string body;
    Guarded([&] { body = kind == "put" ? args->PutCosBytes(time) : args->GetCosBytes(time); });
    if (body.empty())
        return callback(nullptr);

    CosTips::Instance()->ShowLoading(CosTips::kCredential, args->showLoading);
    Log::i("开始换取临时密钥");
    HttpClient::Post(args->url.empty() ? CosArgsConfig::Mainland().url : args->url, std::move(body),
                     Unowned([=](const HttpRet& reply) { callback(Accept(reply, *args) ? args : nullptr); }));
}

} // namespace lk::CosToken
