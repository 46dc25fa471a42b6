/*
 * Keeps the list of phone conversations to one entry for each icontype, checked against the
 * conversation table, and saves after each change.
 */
#include "data/records/PhoneUserData.h"

#include "core/storage/JsonUtil.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"

namespace lk {

bool PhoneUserData::IsContainsPhoneTitle(std::string_view title) const
{
    return std::ranges::find(m_PhoneIdData, title) != m_PhoneIdData.end();
}

void PhoneUserData::AddphoneTitle(std::string_view title)
{
    // A title already listed keeps its place, and nothing is saved.
    if (IsContainsPhoneTitle(title))
        return;
    const PhoneChatCfgs& conversations = GameDataMgr::PhoneChatCfgs();
    const PhoneChatCfgsItem* added = conversations.GetConfig(title);
    if (!added)
        return LogError("There is no phone conversation '{}'", title);

    // A listed id without a row in the table stays. With a and b of icontypes 1 and 2 in the list,
    // adding c of icontype 1 leaves b, c.
    std::erase_if(m_PhoneIdData, [&](const std::string& listed) {
        const PhoneChatCfgsItem* row = conversations.GetConfig(listed);
        return row && row->icontype() == added->icontype();
    });
    m_PhoneIdData.push_back(added->id());
    SaveData();
}

void PhoneUserData::SetType(int type)
{
    m_Type = type;
    SaveData();
}

void PhoneUserData::SetPhoneShake(bool shake)
{
    LogInfo("==SetPhoneShake{}", shake ? "True" : "False");
    SetBool("IsPhoneShake", shake);
}

void PhoneUserData::WriteMembers(Json& json) const
{
    json["m_PhoneIdData"] = m_PhoneIdData;
    json["m_Type"] = m_Type;
    json["IsPhoneShake"] = IsPhoneShake();
}

void PhoneUserData::ReadMembers(const Json& json)
{
    // IsPhoneShake is not read here, because SaveRecord::Read has already restored it with the
    // map.
    JsonUtil::Read(json, "m_PhoneIdData", m_PhoneIdData);
    JsonUtil::Read(json, "m_Type", m_Type);
}

} // namespace lk
