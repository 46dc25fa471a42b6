/*
 * Loads the configuration tables and hands out the current version of each. InitConfigData runs
 * LoadConfig, then installs ChapterAbCfgs through OnConfigLoaded, and reports ready after the end
 * of the frame. ReLoadConfig clears both flags to send the same path round again, then has the
 * texts rebuilt. A load appends to a list per table type and the accessors return its last
 * element.
 */
#include "data/DataHooks.h"
#include "data/Stopwatch.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"

namespace lk {
namespace {

// Separate from m_IsInitConfig, so that Clear, which resets only that one, does not make
// LoadConfig read its tables again.
bool isLoadConfigFlag = false;

// Every version of a table that was ever loaded, the current one last. The texts and the open windows still point
// into the older ones after a reload, which happens only in a developer build and at most once a run.
template <class T>
std::vector<std::unique_ptr<T>> versions;

template <class T>
std::unique_ptr<T> EmptyTable()
{
    // Decided at compile time, so the branch not taken need not compile for T.
    if constexpr (std::derived_from<T, ICfgLoadable>)
        return T::FromMessage({});
    else
        return std::make_unique<T>();
}

template <class T>
void Install(std::unique_ptr<T> table)
{
    // A null table is replaced by an empty one, so Current can use the last element without a
    // check.
    versions<T>.push_back(table ? std::move(table) : EmptyTable<T>());
}

template <class T>
T& Current()
{
    // Reading before any load installs an empty table. References taken then keep pointing to it
    // after the real one arrives.
    if (versions<T>.empty())
        Install<T>(nullptr);
    return *versions<T>.back();
}

// The comma fold runs from left to right, so the tables load in the order of the template
// arguments.
template <class... Tables>
void LoadInOrder()
{
    (Install(Tables::LoadConfig()), ...);
}

} // namespace

void GameDataMgr::LoadConfig()
{
    if (isLoadConfigFlag)
        return;
    const Stopwatch stopwatch;
    LoadInOrder<lk::StatisticsMission, lk::TaskWord, lk::TaskData, lk::MissionLanguageCfgs, lk::LanguageCfgs,
                lk::ChatContent, lk::GameChat, lk::PhoneChatTitleCfgs, lk::PhoneChatLanguageCfgs, lk::PhoneChatCfgs,
                lk::BagInfoWord, lk::BagItemCfgs, lk::StatisticsLevel, lk::RoleCfgs, lk::SkipConsume, lk::NeedSkipTip,
                lk::Tipsword, lk::TipConfig>();
    LogInfo("==Game Config Data Load total: {} ms", stopwatch.ElapsedMilliseconds());
    // Set last, so a load that throws can be tried again.
    isLoadConfigFlag = true;
}

void GameDataMgr::LoadABCfg()
{
    Install(lk::ChapterAbCfgs::Load());
}

Routine GameDataMgr::InitConfigData()
{
    if (m_IsInitConfig)
        co_return;
    LoadConfig();
    OnConfigLoaded();
    co_await EndOfFrame{};
    m_IsInitConfig = true;
}

Routine GameDataMgr::ReLoadConfig()
{
    // Both flags must be down first, or InitConfigData and LoadConfig would return without reading
    // anything.
    m_IsInitConfig = false;
    isLoadConfigFlag = false;
    co_await InitConfigData();
    // Waits for the new tables, from which the texts are to be made.
    DataHooks::Get().rebuildTexts();
}

// clang-format off
StatisticsMission& GameDataMgr::StatisticsMission() { return Current<lk::StatisticsMission>(); }
// Inside the class the method's name hides the table type of the same name, hence the lk:: in the
// argument.
TaskWord& GameDataMgr::TaskWord() { return Current<lk::TaskWord>(); }
TaskData& GameDataMgr::TaskData() { return Current<lk::TaskData>(); }
MissionLanguageCfgs& GameDataMgr::MissionLanguageCfgs() { return Current<lk::MissionLanguageCfgs>(); }
LanguageCfgs& GameDataMgr::LanguageCfgs() { return Current<lk::LanguageCfgs>(); }
ChatContent& GameDataMgr::ChatContent() { return Current<lk::ChatContent>(); }
GameChat& GameDataMgr::GameChat() { return Current<lk::GameChat>(); }
PhoneChatTitleCfgs& GameDataMgr::PhoneChatTitleCfgs() { return Current<lk::PhoneChatTitleCfgs>(); }
PhoneChatLanguageCfgs& GameDataMgr::PhoneChatLanguageCfgs() { return Current<lk::PhoneChatLanguageCfgs>(); }
PhoneChatCfgs& GameDataMgr::PhoneChatCfgs() { return Current<lk::PhoneChatCfgs>(); }
BagInfoWord& GameDataMgr::BagInfoWord() { return Current<lk::BagInfoWord>(); }
BagItemCfgs& GameDataMgr::BagItemCfgs() { return Current<lk::BagItemCfgs>(); }
StatisticsLevel& GameDataMgr::StatisticsLevel() { return Current<lk::StatisticsLevel>(); }
RoleCfgs& GameDataMgr::RoleCfgs() { return Current<lk::RoleCfgs>(); }
SkipConsume& GameDataMgr::SkipConsume() { return Current<lk::SkipConsume>(); }
NeedSkipTip& GameDataMgr::NeedSkipTip() { return Current<lk::NeedSkipTip>(); }
Tipsword& GameDataMgr::Tipsword() { return Current<lk::Tipsword>(); }
TipConfig& GameDataMgr::TipConfig() { return Current<lk::TipConfig>(); }
const ChapterAbCfgs& GameDataMgr::ChapterAbCfgs() { return Current<lk::ChapterAbCfgs>(); }
// clang-format on

} // namespace lk
