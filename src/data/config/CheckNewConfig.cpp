#include "data/config/CheckNewConfig.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/storage/FileUtil.h"
#include "data/FileNames.h"
#include "data/config/ConfigFiles.h"
#include "data/config/UpdateConfigTip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

namespace lk {
namespace {

constexpr std::string_view kListName = "configfiles.json";
constexpr auto kFileTimeout = 60s;

ConfigFiles BuiltInList()
{
    const auto list = Resources::Load<TextAsset>(CheckNewConfig::rootPath);
    return ConfigFiles::Parse(list ? list->Bytes() : "").value_or(ConfigFiles{});
}

ConfigFiles SavedList(const std::filesystem::path& folder)
{
    return ConfigFiles::Parse(FileUtil::ReadFileByPath(folder / kListName)).value_or(ConfigFiles{});
}

} // namespace

std::filesystem::path CheckNewConfig::_savePath() const
{
    return Device::PersistentDataPath() / "config";
}

void CheckNewConfig::Check(std::string url, bool isProtobuf, Callback<bool> checkResult)
{
    if (!Tools::IsDev())
        return LogInfo("== Realse模式 不检查配置表更新");
    m_Url = std::move(url);
    m_IsProtobuf = isProtobuf;
    m_CheckResult = checkResult;

    IsLocalNew = ConfigfileCompare();
    if (IsLocalNew)
        FileUtil::DeleteDirAllFiles(_savePath(), true);
    // Servers are used to the doubled slash.
    if (!m_Url.empty())
        HttpClient::Get(fmt::format("{}/{}", m_Url, kListName),
                        Unowned([this](const HttpRet& reply) { OnListReply(reply); }));
}

bool CheckNewConfig::ConfigfileCompare() const
{
    return BuiltInList()._time > SavedList(_savePath())._time;
}

void CheckNewConfig::OnListReply(const HttpRet& reply)
{
    if (!reply.isOk())
        return;
    if (const auto remote = ConfigFiles::Parse(reply.text())) {
        m_RemoteConfigfiles = reply.text();
        m_NewConfiggName = remote->ChangedSince(IsLocalNew ? BuiltInList() : SavedList(_savePath()), m_IsProtobuf);
    }
    m_DownState = {.total = static_cast<int>(m_NewConfiggName.size())};
    ShowPop(!m_NewConfiggName.empty());
}

void CheckNewConfig::ShowPop(bool hasChanges)
{
    if (hasChanges)
        ShowUpdateTip(m_CheckResult);
    else
        m_CheckResult(false);
}

void CheckNewConfig::ShowUpdateTip(Callback<bool> callBack)
{
    UpdateConfigTip::ShowUpdateConfigTip(callBack);
}

void CheckNewConfig::StartDown(Callback<ConfigDownState> state, bool isReTry)
{
    m_State = state;
    m_TempGetName = m_NewConfiggName;
    if (isReTry)
        m_DownState = {.total = static_cast<int>(m_NewConfiggName.size())};
    FetchNext();
}

void CheckNewConfig::FetchNext()
{
    if (m_TempGetName.empty())
        return FinishDownload();
    const std::string name = m_TempGetName.back();
    m_DownState.nowDownFile = name;
    ++m_DownState.current;
    m_State(m_DownState);

    // The server names the file that we write.
    if (!IsPlainFileName(name))
        return FailDownload();
    HttpClient::Get(fmt::format("{}{}/{}", m_Url, m_IsProtobuf ? "cfg_bytesdata" : "cfg_jsondata", name), kFileTimeout,
                    Unowned([this](const HttpRet& reply) { OnFileReply(reply); }));
}

void CheckNewConfig::OnFileReply(const HttpRet& reply)
{
    if (!reply.isOk()
        || !FileUtil::WriteFileToByte(_savePath() / m_DownState.nowDownFile, reply.downloadHandler.value_or("")))
        return FailDownload();
    m_TempGetName.pop_back();
    FetchNext();
}

// The list is saved last, so an interrupted download is offered again at the next start.
void CheckNewConfig::FinishDownload()
{
    if (!m_RemoteConfigfiles.empty() && !FileUtil::WriteFileByPath(_savePath() / kListName, m_RemoteConfigfiles)) {
        m_DownState.nowDownFile = kListName;
        return FailDownload();
    }
    m_DownState.isDownSuc = true;
    m_State(m_DownState);
}

void CheckNewConfig::FailDownload()
{
    Log::e("配置文件下载失败:" + m_DownState.nowDownFile);
    m_DownState.isDownFail = true;
    m_State(m_DownState);
}

} // namespace lk
