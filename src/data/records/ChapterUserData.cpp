/*
 * Changes the progress of one chapter, with the setters saving after each change. Setting a key
 * also looks it up in the statistics tables and reports the first row that names it, before the
 * save. WriteMembers and ReadMembers carry the plain members to and from JSON and must name the
 * same fields.
 */
#include "data/records/ChapterUserData.h"

#include "core/storage/JsonUtil.h"
#include "data/DataHooks.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"

namespace lk {
namespace {

// The first row whose column holds the key. Nothing is reported about a player who is not verified.
template <class Table>
const Table::Row* RowToReport(const Table& table, auto column, std::string_view key)
{
    if (!DataHooks::Get().isAuth())
        return nullptr;
    const auto found = std::ranges::find(table.Datas(), key, column);
    return found != table.Datas().end() ? &*found : nullptr;
}

} // namespace

void ChapterUserData::SetString(std::string_view key, std::string_view text)
{
    if (key.empty())
        return;
    Store(key, text);
    // A slip in analytics must not cost the player the save.
    Guarded([&] {
        // The three reports share one guard, so if one throws, those after it are skipped.
        StatisticsLevel(key);
        StatisticsMissionTaskBegin(key);
        StatisticsMissionTaskComplete(key);
    });
    SaveData();
}

void ChapterUserData::DeleteLastData()
{
    if (Entries().empty())
        return;
    // A copy, because DeleteKey removes the entry that holds this text.
    const std::string key = Entries().back().key;
    DataHooks::Get().showFloatingText(key);
    DeleteKey(key);
}

void ChapterUserData::SetChapteID(int chapter)
{
    chapteID = chapter;
    SaveData();
}

void ChapterUserData::SetExitSceneName(std::string_view name)
{
    _exitSceneName = name;
    SaveData();
}

void ChapterUserData::SetEnd()
{
    isEnd = true;
    SaveData();
}

void ChapterUserData::SetIsEvilWall(bool value)
{
    isEvilWall = value;
    SaveData();
}

void ChapterUserData::AddGoodsItem(std::string_view id)
{
    itemDatas.emplace_back(id);
    SaveData();
}

void ChapterUserData::DeleteGoodsItem(std::string_view id)
{
    // Only the first match goes: taking a from a, b, a leaves b, a. An id that is not in the bag
    // changes nothing.
    if (const auto found = std::ranges::find(itemDatas, id); found != itemDatas.end())
        itemDatas.erase(found);
    SaveData();
}

void ChapterUserData::StatisticsLevel(std::string_view key)
{
    if (const auto* row = RowToReport(GameDataMgr::StatisticsLevel(), &StatisticsLevelItem::condition, key))
        DataHooks::Get().reportLevel(EngineExtensions::ToInt(row->id()));
}

// Begin and finish are separate columns of one table, so a single key can finish one mission and
// begin another.
void ChapterUserData::StatisticsMissionTaskBegin(std::string_view key)
{
    if (const auto* row = RowToReport(GameDataMgr::StatisticsMission(), &StatisticsMissionItem::begin, key))
        DataHooks::Get().reportMissionBegin(row->name());
}

void ChapterUserData::StatisticsMissionTaskComplete(std::string_view key)
{
    if (const auto* row = RowToReport(GameDataMgr::StatisticsMission(), &StatisticsMissionItem::finish, key))
        DataHooks::Get().reportMissionCompleted(row->name());
}

void ChapterUserData::WriteMembers(Json& json) const
{
    json["chapteID"] = chapteID;
    json["_exitSceneName"] = _exitSceneName;
    json["itemDatas"] = itemDatas;
    json["isEnd"] = isEnd;
    json["isEvilWall"] = isEvilWall;
    // The same flag under a second spelling, so that a reader of either name finds it.
    json["IsEvilWall"] = isEvilWall;
}

void ChapterUserData::ReadMembers(const Json& json)
{
    JsonUtil::Read(json, "chapteID", chapteID);
    JsonUtil::Read(json, "_exitSceneName", _exitSceneName);
    JsonUtil::Read(json, "itemDatas", itemDatas);
    JsonUtil::Read(json, "isEnd", isEnd);
    JsonUtil::Read(json, "isEvilWall", isEvilWall);
    // When a file holds both spellings with different values, this later read decides.
    JsonUtil::Read(json, "IsEvilWall", isEvilWall);
}

} // namespace lk
