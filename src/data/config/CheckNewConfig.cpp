/*
 * Compares the server's list of table files with the local one and downloads those that differ
 * into the config folder. Check leads through OnListReply to ShowPop, which shows the tip or
 * reports false. StartDown then works through tempGetName, with FetchNext and OnFileReply taking
 * turns until the names run out or a file fails. Check has to come first, because StartDown relies
 * on the URL, the format and the names it left in the members.
 */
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

constexpr std::string_view _comparFile = "configfiles.json";
constexpr auto kFileTimeout = 60s;

ConfigFiles BuiltInList()
{
    const auto list = Resources::Load<TextAsset>(CheckNewConfig::rootPath);
    // A missing or unreadable list becomes an empty one with _time 0, so callers need no special
    // case for it.
    return ConfigFiles::Parse(list ? list->Bytes() : "").value_or(ConfigFiles{});
}

ConfigFiles SavedList(const std::filesystem::path& folder)
{
    return ConfigFiles::Parse(FileUtil::ReadFileByPath(folder / _comparFile)).value_or(ConfigFiles{});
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
    _Url = std::move(url);
    m_IsProtobuf = isProtobuf;
    _checkResult = checkResult;

    IsLocalNew = ConfigfileCompare();
    if (IsLocalNew)
        FileUtil::DeleteDirAllFiles(_savePath(), true);
    // Servers are used to the doubled slash.
    if (!_Url.empty())
        HttpClient::Get(fmt::format("{}/{}", _Url, _comparFile),
                        Unowned([this](const HttpRet& reply) { OnListReply(reply); }));
}

bool CheckNewConfig::ConfigfileCompare() const
{
    // With nothing downloaded the saved time is 0, so a built-in list with a positive time counts
    // as newer. Equal times keep the downloaded files.
    return BuiltInList()._time > SavedList(_savePath())._time;
}

void CheckNewConfig::OnListReply(const HttpRet& reply)
{
    if (!reply.isOk())
        return;
    if (const auto remote = ConfigFiles::Parse(reply.text())) {
        remoteConfigfiles = reply.text();
        // The server's list is compared with the local set in force: the built-in one if it is
        // newer, else the downloaded one.
        newConfiggName = remote->ChangedSince(IsLocalNew ? BuiltInList() : SavedList(_savePath()), m_IsProtobuf);
    }
    // Assigning a whole new state also clears the counter and flags of an earlier run.
    _downState = {.total = static_cast<int>(newConfiggName.size())};
    ShowPop(!newConfiggName.empty());
}

void CheckNewConfig::ShowPop(bool hasChanges)
{
    if (hasChanges)
        ShowUpdateTip(_checkResult);
    else
        _checkResult(false);
}

void CheckNewConfig::ShowUpdateTip(Callback<bool> callBack)
{
    UpdateConfigTip::ShowUpdateConfigTip(callBack);
}

void CheckNewConfig::StartDown(Callback<ConfigDownState> state, bool isReTry)
{
    _state = state;
    // The downloads use up this copy, so newConfiggName stays whole and a retry fetches all the
    // files again.
    tempGetName = newConfiggName;
    // The first attempt starts from the state that OnListReply prepared; a retry has to drop the
    // failure flag and the old count.
    if (isReTry)
        _downState = {.total = static_cast<int>(newConfiggName.size())};
    FetchNext();
}

void CheckNewConfig::FetchNext()
{
    if (tempGetName.empty())
        return FinishDownload();
    const std::string name = tempGetName.back();
    _downState.nowDownFile = name;
    // Counted before the request goes out, so three files are reported as 1, 2 and 3 of 3.
    ++_downState.current;
    _state(_downState);

    // The server names the file that we write.
    if (!IsPlainFileName(name))
        return FailDownload();
    HttpClient::Get(fmt::format("{}{}/{}", _Url, m_IsProtobuf ? "cfg_bytesdata" : "cfg_jsondata", name), kFileTimeout,
                    Unowned([this](const HttpRet& reply) { OnFileReply(reply); }));
}

void CheckNewConfig::OnFileReply(const HttpRet& reply)
{
    if (!reply.isOk()
        || !FileUtil::WriteFileToByte(_savePath() / _downState.nowDownFile, reply.downloadHandler.value_or("")))
        return FailDownload();
    // The name is dropped only after its file is written. One file is in flight at a time, so the
    // last name is still the one that FetchNext asked for.
    tempGetName.pop_back();
    FetchNext();
}

// The list is saved last, so an interrupted download is offered again at the next start.
void CheckNewConfig::FinishDownload()
{
    // The server's text is saved as it came, so SavedList later reads the same list that was
    // compared here.
    if (!remoteConfigfiles.empty() && !FileUtil::WriteFileByPath(_savePath() / _comparFile, remoteConfigfiles)) {
        _downState.nowDownFile = _comparFile;
        return FailDownload();
    }
    _downState.isDownSuc = true;
    _state(_downState);
}

void CheckNewConfig::FailDownload()
{
    Log::e("配置文件下载失败:" + _downState.nowDownFile);
    _downState.isDownFail = true;
    // The chain stops with this report: no further file is requested until StartDown is called
    // again.
    _state(_downState);
}

} // namespace lk
