/*
 * Runs one side of a dialogue: the portrait that stands there, lit or grey, and the name plate.
 * Speak makes the side the active one, and ListenTo sets it back while another role talks. Both go
 * by m_RoleId, the role last cast, and replace the portrait through Cast.
 */
#include "story/dialogue/ChatSide.h"

#include "data/assets/ABMgr.h"
#include "data/assets/ABNames.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Utf8.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Role.h"

namespace lk {

namespace {

constexpr std::size_t kShortestNamedRole = 3;
constexpr float kPlatePadding = 60;
constexpr Seconds kPlateGrowth = 250ms;

// Narration goes by no role, or by a stand-in such as "0".
bool IsNamed(const std::string& roleId)
{
    return Utf8::Length(roleId) >= kShortestNamedRole;
}

} // namespace

ChatSide::ChatSide(Parts parts)
    : m_Parts(parts)
{
}

void ChatSide::Speak(const std::string& roleId, int face, bool showPortrait)
{
    // The same role keeps its portrait from line to line; only a change casts anew.
    if (roleId != m_RoleId)
        Cast(roleId);
    if (m_Portrait) {
        m_Portrait->SetGray(false);
        m_Portrait->SetActive(showPortrait);
        m_Portrait->SetFace(face);
    }
    ShowName(roleId);
}

void ChatSide::ListenTo(const std::string& roleId)
{
    CollapsePlate();
    // The speaker stands here but now talks from elsewhere, so the portrait goes, lest it be seen
    // twice. Anyone else stays, greyed.
    if (roleId == m_RoleId)
        Cast({});
    else if (m_Portrait)
        m_Portrait->SetGray(true);
}

void ChatSide::Clear()
{
    Cast({});
    CollapsePlate();
}

void ChatSide::Cast(const std::string& roleId)
{
    // Goes through a copy, since destroying a child changes the list being walked.
    for (const Ref<Node>& child : std::vector(m_Parts.anchor->Children()))
        child->DestroyNow();
    // Kept even when no portrait is found, so further lines by that role do not look for it again.
    m_RoleId = roleId;
    if (roleId.empty())
        return;

    // Voices without a portrait are common, so a miss is no error.
    if (const auto prefab = ABMgr::LoadAsset<Prefab>(ToString(ABNames::roletextures), roleId, false)) {
        const Ref<Node> portrait = prefab->Instantiate(m_Parts.anchor.Get());
        portrait->SetLocalPosition(Vec3(0));
        portrait->SetLocalScale({m_Parts.mirrored ? -1 : 1, 1, 1});
        m_Portrait = portrait->GetComponent<Role>();
    }
}

void ChatSide::ShowName(const std::string& roleId)
{
    if (!IsNamed(roleId)) {
        m_Parts.name->SetText({});
        CollapsePlate();
        return;
    }
    m_Parts.name->SetText(LanguageMgr::GetText(roleId));
    tween::Kill(m_Parts.plate);
    // Measured after the text is set: a name 140 wide gives a plate of 200. The height stays.
    const Vec2 size(m_Parts.name->PreferredWidth() + kPlatePadding, m_Parts.plate->SizeDelta().y);
    tween::Resize(m_Parts.plate, size, kPlateGrowth);
}

void ChatSide::CollapsePlate()
{
    // A growth still running would widen the plate again after it was collapsed.
    tween::Kill(m_Parts.plate);
    m_Parts.plate->SetSizeDelta({0, m_Parts.plate->SizeDelta().y});
}

} // namespace lk
