#pragma once

#include "data/records/BaseUserData.h"

namespace lk {

// The progress in one chapter: done flags and puzzle states by operation name, the bag, and the room to go on in.
class ChapterUserData final : public BaseUserData<ChapterUserData> {
public:
    static constexpr std::string_view kClassName = "ChapterUserData";

    // Ignores an empty key, and tells analytics about any other.
    void SetString(std::string_view key, std::string_view text) override;
    // Takes back the newest key and shows which it was. For developers.
    void DeleteLastData();

    int ChapteID() const { return chapteID; }
    void SetChapteID(int chapter);
    const std::string& ExitSceneName() const { return _exitSceneName; }
    void SetExitSceneName(std::string_view name);
    bool IsEnd() const { return isEnd; }
    void SetEnd();
    bool IsEvilWall() const { return isEvilWall; }
    void SetIsEvilWall(bool value);

    // The bag's item ids in the order of gain. Copy the list before changing the bag while walking it.
    const std::vector<std::string>& GetGoodsItems() const { return itemDatas; }
    void AddGoodsItem(std::string_view id);
    void DeleteGoodsItem(std::string_view id);

    static void StatisticsLevel(std::string_view key);
    static void StatisticsMissionTaskBegin(std::string_view key);
    static void StatisticsMissionTaskComplete(std::string_view key);

private:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;

    int chapteID = -1;
    std::string _exitSceneName;
    std::vector<std::string> itemDatas;
    bool isEnd = false;
    bool isEvilWall = false;
};

} // namespace lk
