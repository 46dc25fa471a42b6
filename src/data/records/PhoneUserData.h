#pragma once

#include "data/records/BaseUserData.h"

namespace lk {

// The in-game phone: its list of conversations, which are finished and what was answered. Shared by all chapters.
class PhoneUserData final : public BaseUserData<PhoneUserData> {
public:
    static constexpr std::string_view kClassName = "PhoneUserData";

    // Conversation ids, at most one for each contact, the newest last.
    const std::vector<std::string>& GetPhoneData() const { return m_PhoneIdData; }
    bool IsContainsPhoneTitle(std::string_view title) const;
    // Takes the place of the contact's earlier conversation.
    void AddphoneTitle(std::string_view title);

    // The state that the phone's screens were left in.
    int GetType() const { return m_Type; }
    void SetType(int type);

    bool IsPhoneShake() const { return GetBool("IsPhoneShake"); }
    void SetPhoneShake(bool shake);

private:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;

    std::vector<std::string> m_PhoneIdData;
    int m_Type = 0;
};

} // namespace lk
