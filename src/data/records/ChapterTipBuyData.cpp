/*
 * Records each bought hint as an entry under its id with the text "1", which IsBuy reads back as a
 * number above zero.
 */
#include "data/records/ChapterTipBuyData.h"

#include "core/storage/JsonUtil.h"
#include "data/config/Rows.h"
#include "engine/base/Logging.h"

namespace lk {

void ChapterTipBuyData::SetChapteID(int chapter)
{
    chapteID = chapter;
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
    // One save after the loop covers the whole list.
    for (const TipConfigItem* tip : tips)
        Store(tip->id(), "1");
    SaveData();
}

void ChapterTipBuyData::WriteMembers(Json& json) const
{
    json["chapteID"] = chapteID;
}

void ChapterTipBuyData::ReadMembers(const Json& json)
{
    JsonUtil::Read(json, "chapteID", chapteID);
}

} // namespace lk
