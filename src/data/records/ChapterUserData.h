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

    int ChapteID() const { return m_ChapteID; }
    void SetChapteID(int chapter);
    const std::string& ExitSceneName() const { return m_ExitSceneName; }
    void SetExitSceneName(std::string_view name);
    bool IsEnd() const { return m_IsEnd; }
    void SetEnd();
    bool IsEvilWall() const { return m_IsEvilWall; }
    void SetIsEvilWall(bool value);

    // The bag's item ids in the order of gain. Copy the list before changing the bag while walking it.
    const std::vector<std::string>& GetGoodsItems() const { return m_ItemDatas; }
    void AddGoodsItem(std::string_view id);
    void DeleteGoodsItem(std::string_view id);

    static void StatisticsLevel(std::string_view key);
    static void StatisticsMissionTaskBegin(std::string_view key);
    static void StatisticsMissionTaskComplete(std::string_view key);

private:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;

    int m_ChapteID = -1;
    std::string m_ExitSceneName;
    std::vector<std::string> m_ItemDatas;
    bool m_IsEnd = false;
    bool m_IsEvilWall = false;
};

} // namespace lk
