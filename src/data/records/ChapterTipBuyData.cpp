#include "data/records/ChapterTipBuyData.h"

#include "core/storage/JsonUtil.h"
#include "data/config/Rows.h"
#include "engine/base/Logging.h"

namespace lk {

void ChapterTipBuyData::SetChapteID(int chapter)
{
    m_ChapteID = chapter;
    SaveData();
}

void ChapterTipBuyData::Buy(std::string_view tipId)
{
    if (HaveKey(tipId))
        LogInfo("该提示已经购买过了!");
    else
        SetString(tipId, "1");
}

void ChapterTipBuyData::BuyAll(const std::vector<const TipConfigItem*>& tips)
{
    for (const TipConfigItem* tip : tips)
        Store(tip->id(), "1");
    SaveData();
}

void ChapterTipBuyData::WriteMembers(Json& json) const
{
    json["chapteID"] = m_ChapteID;
}

void ChapterTipBuyData::ReadMembers(const Json& json)
{
    JsonUtil::Read(json, "chapteID", m_ChapteID);
}

} // namespace lk
