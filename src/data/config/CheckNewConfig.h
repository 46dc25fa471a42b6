#pragma once

#include "core/dispatch/Singleton.h"
#include "engine/base/Callback.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lk {

struct HttpRet;

struct ConfigDownState {
    bool isDownSuc = false;
    bool isDownFail = false;
    std::string nowDownFile;
    int current = 0; // files started so far
    int total = 0;
};

// Lets a developer build fetch newer tables from a server, so that designers can try changes without a new build.
class CheckNewConfig : public Singleton<CheckNewConfig> {
public:
    // The built-in file list.
    static constexpr std::string_view rootPath = "cfg_data/configfiles";

    // Compares the server's file list with ours and offers to fetch what changed. `checkResult` hears whether the
    // tables should be reloaded; it hears nothing in a release build or without an answer. `url` ends with "/".
    void Check(std::string url, bool isProtobuf, Callback<bool> checkResult);
    // Fetches the changed files one at a time, reporting before each and at the end.
    void StartDown(Callback<ConfigDownState> state, bool isReTry);
    void ShowUpdateTip(Callback<bool> callBack);

    // The folder of the downloaded tables.
    std::filesystem::path _savePath() const;
    bool _isProtobuf() const { return m_IsProtobuf; }

    // The built-in tables are newer than the downloaded ones.
    bool IsLocalNew = false;

private:
    friend SingletonCreator;
    CheckNewConfig() = default;

    bool ConfigfileCompare() const;
    void OnListReply(const HttpRet& reply);
    void ShowPop(bool hasChanges);
    void FetchNext();
    void OnFileReply(const HttpRet& reply);
    void FinishDownload();
    void FailDownload();

    std::string _Url;
    bool m_IsProtobuf = true;
    Callback<bool> _checkResult;
    std::string remoteConfigfiles;
    std::vector<std::string> newConfiggName;

    Callback<ConfigDownState> _state;
    ConfigDownState _downState;
    std::vector<std::string> tempGetName; // still to fetch
};

} // namespace lk
