#pragma once

#include "data/records/BaseUserData.h"

class TipConfigItem;

namespace lk {

// The hints of one chapter that have been paid for. A replay shares them.
class ChapterTipBuyData final : public BaseUserData<ChapterTipBuyData> {
public:
    static constexpr std::string_view kClassName = "ChapterTipBuyData";

    int ChapteID() const { return chapteID; }
    void SetChapteID(int chapter);

    bool IsBuy(std::string_view tipId) const { return GetFloat(tipId) > 0; }
    void Buy(std::string_view tipId);
    void BuyAll(const std::vector<const TipConfigItem*>& tips);

private:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;

    int chapteID = -1;
};

} // namespace lk
