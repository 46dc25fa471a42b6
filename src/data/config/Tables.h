#pragma once

#include "data/config/ConfigTable.h"
#include "data/config/TaskData.h"

// The 18 tables, which GameDataMgr owns. Each wraps the generated message of the same name in the global namespace.
// This header is slow to compile: include it only from source files that read rows.
namespace lk {

class StatisticsMission final : public ConfigTable<StatisticsMission, ::StatisticsMission> {};
class TaskWord final : public ConfigTable<TaskWord, ::TaskWord> {};
class MissionLanguageCfgs final : public ConfigTable<MissionLanguageCfgs, ::MissionLanguageCfgs> {};
class LanguageCfgs final : public ConfigTable<LanguageCfgs, ::LanguageCfgs> {};
class ChatContent final : public ConfigTable<ChatContent, ::ChatContent> {};
class GameChat final : public ConfigTable<GameChat, ::GameChat> {};
class PhoneChatTitleCfgs final : public ConfigTable<PhoneChatTitleCfgs, ::PhoneChatTitleCfgs> {};
class PhoneChatLanguageCfgs final : public ConfigTable<PhoneChatLanguageCfgs, ::PhoneChatLanguageCfgs> {};
class PhoneChatCfgs final : public ConfigTable<PhoneChatCfgs, ::PhoneChatCfgs> {};
class BagInfoWord final : public ConfigTable<BagInfoWord, ::BagInfoWord> {};
class BagItemCfgs final : public ConfigTable<BagItemCfgs, ::BagItemCfgs> {};
class StatisticsLevel final : public ConfigTable<StatisticsLevel, ::StatisticsLevel> {};
class RoleCfgs final : public ConfigTable<RoleCfgs, ::RoleCfgs> {};
class NeedSkipTip final : public ConfigTable<NeedSkipTip, ::NeedSkipTip> {};
class Tipsword final : public ConfigTable<Tipsword, ::Tipsword> {};

class SkipConsume final : public ConfigTable<SkipConsume, ::SkipConsume> {
public:
    // The gold that it costs to skip the lock with this operation name.
    int GetSkipCount(std::string_view name) const
    {
        constexpr int kDefaultCost = 1;
        const auto row = std::ranges::find(Datas(), name, &SkipConsumeItem::lockname);
        return row != Datas().end() ? static_cast<int>(row->usegold()) : kDefaultCost;
    }
};

class TipConfig final : public ConfigTable<TipConfig, ::TipConfig> {
public:
    std::vector<const TipConfigItem*> GetChapterTips(int chapter) const
    {
        return RowsOfChapter(chapter, &TipConfigItem::id);
    }
};

} // namespace lk
