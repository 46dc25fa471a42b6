#pragma once

#include <functional>
#include <string>

namespace lk {

// What the game's data needs from later layers. The application connects each at start-up; until then it does nothing.
struct DataHooks {
    using TextFunction = std::function<void(const std::string&)>;

    // LanguageMgr: reading and setting Language, and Init.
    std::function<int()> language = [] { return 1; };
    std::function<void(int)> setLanguage = [](int) {};
    std::function<void()> rebuildTexts = [] {};

    // UIRoot: ShowTask, and ShowFloatingText with its animation restarted.
    TextFunction showTask = [](const std::string&) {};
    TextFunction showFloatingText = [](const std::string&) {};

    // Window_Main, if it exists: StarPhoneShake or PausePhoneShake.
    std::function<void(bool)> shakePhone = [](bool) {};

    // Authentication_Flow::isAuth
    std::function<bool()> isAuth = [] { return false; };

    // AnalyticsGA: SetLevel, OnBegin and OnCompleted.
    std::function<void(int)> reportLevel = [](int) {};
    TextFunction reportMissionBegin = [](const std::string&) {};
    TextFunction reportMissionCompleted = [](const std::string&) {};

    static DataHooks& Get()
    {
        static DataHooks hooks;
        return hooks;
    }
};

} // namespace lk
