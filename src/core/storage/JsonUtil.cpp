#include "core/storage/JsonUtil.h"

#include "engine/base/Logging.h"

namespace lk::JsonUtil::Detail {

std::string ReportNoObject()
{
    LogWarning("--------JsonUtil.ToJson object is NULL--------");
    return {};
}

void ThrowWriteFailure(std::string_view fileName, const std::exception& error)
{
    throw std::runtime_error(fmt::format("[{}]--对象转成json字符串 异常--{}", fileName, error.what()));
}

void ReportNoText()
{
    LogWarning("--------JsonUtil.FormJson json string is NULL--------");
}

void ReportReadFailure(std::string_view fileName, const std::exception& error)
{
    // The reader goes on to quote the text, which may hold a player's name or identity number.
    const std::string_view message = error.what();
    LogInfo("{}-----json字符串序列化为对象 异常-----{}", fileName, message.substr(0, message.find("; last read")));
}

void ReportCloneFailure(const std::exception& error)
{
    LogError("Clone 失败 {}", error.what());
}

} // namespace lk::JsonUtil::Detail
