/*
 * Builds one-entry parameter maps for game events and returns them to the caller, sending nothing
 * itself. The key is the text of the event, and the value is the number 1 or the id passed in. The
 * two mission reports share a helper that also logs the text.
 */
#pragma once

#include "core/Log.h"
#include "services/analytics/IAnalytics.h"

namespace lk {

// Secondary reports. No service receives them: each only gives the parameters that it would send.
struct GameAnalysis {
    static inline std::string ChannelStr;

    static void Init() {}
    static void SetAccount() {}
    static void CheckGoldNum() {}
    static void VerifyError() {}

    // The index becomes part of the key, so each page counts separately: 3 gives the key "下载页3"
    // with the value 1.
    static AnalyticsParams ClickMoreGame(int index) { return {{"下载页" + std::to_string(index), 1}}; }
    static AnalyticsParams OpenMoreGame() { return {{"打开了更多游戏", 1}}; }
    static AnalyticsParams VideoGetGold() { return {{"看广告得金币", 1}}; }
    static AnalyticsParams AppraiseGetGold() { return {{"评价送金币", 1}}; }
    static AnalyticsParams NetWorkError() { return {{"网络异常", 1}}; }
    static AnalyticsParams ConnectError() { return {{"连接服务器失败", 1}}; }
    static AnalyticsParams ConnectOK() { return {{"获取服务器时间正常", 1}}; }
    static AnalyticsParams StartCloseCase(const AnalyticsValue& id) { return {{"开始结案关卡ID", id}}; }
    static AnalyticsParams CloseCaseFilad(const AnalyticsValue& flowId) { return {{"结案流程FlowID", flowId}}; }
    static AnalyticsParams StartVerify(const AnalyticsValue& guessId) { return {{"猜想ID", guessId}}; }
    static AnalyticsParams FirstFreeGold() { return {{"新玩家送金币", 1}}; }

    static AnalyticsParams OnBegin(const std::string& id) { return MissionEvent("开始任务:" + id); }
    static AnalyticsParams OnCompleted(const std::string& id) { return MissionEvent("结束任务:" + id); }

private:
    // The key stays "任务" for both begin and end, and the text tells them apart: OnBegin("12") logs
    // and returns "开始任务:12".
    static AnalyticsParams MissionEvent(const std::string& text)
    {
        Log::i(text);
        return {{"任务", text}};
    }
};

} // namespace lk
