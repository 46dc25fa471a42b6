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
    const std::string key = Entries().back().key;
    DataHooks::Get().showFloatingText(key);
    DeleteKey(key);
}

void ChapterUserData::SetChapteID(int chapter)
{
    m_ChapteID = chapter;
    SaveData();
}

void ChapterUserData::SetExitSceneName(std::string_view name)
{
    m_ExitSceneName = name;
    SaveData();
}

void ChapterUserData::SetEnd()
{
    m_IsEnd = true;
    SaveData();
}

void ChapterUserData::SetIsEvilWall(bool value)
{
    m_IsEvilWall = value;
    SaveData();
}

void ChapterUserData::AddGoodsItem(std::string_view id)
{
    m_ItemDatas.emplace_back(id);
    SaveData();
}

void ChapterUserData::DeleteGoodsItem(std::string_view id)
{
    if (const auto found = std::ranges::find(m_ItemDatas, id); found != m_ItemDatas.end())
        m_ItemDatas.erase(found);
    SaveData();
}

void ChapterUserData::StatisticsLevel(std::string_view key)
{
    if (const auto* row = RowToReport(GameDataMgr::StatisticsLevel(), &StatisticsLevelItem::condition, key))
        DataHooks::Get().reportLevel(EngineExtensions::ToInt(row->id()));
}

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
    json["chapteID"] = m_ChapteID;
    json["_exitSceneName"] = m_ExitSceneName;
    json["itemDatas"] = m_ItemDatas;
    json["isEnd"] = m_IsEnd;
    json["isEvilWall"] = m_IsEvilWall;
    json["IsEvilWall"] = m_IsEvilWall;
}

void ChapterUserData::ReadMembers(const Json& json)
{
    JsonUtil::Read(json, "chapteID", m_ChapteID);
    JsonUtil::Read(json, "_exitSceneName", m_ExitSceneName);
    JsonUtil::Read(json, "itemDatas", m_ItemDatas);
    JsonUtil::Read(json, "isEnd", m_IsEnd);
    JsonUtil::Read(json, "isEvilWall", m_IsEvilWall);
    JsonUtil::Read(json, "IsEvilWall", m_IsEvilWall);
}

} // namespace lk
