#include "chapters/early/passage4a/M2_Item18.h"

#include "chapters/early/passage4a/M2_Item18Item.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/pops/PopMgr.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr std::string_view kJewelCaseKey = "M2P4BJewelCasem_Key";
constexpr std::string_view kWindowPop = "M2P4OpenWindows";
constexpr const char* kOpenedAtTheWindow = "OpenUmbrella1";

} // namespace

void ShowJewelCaseDigits(std::span<const Ref<M2_Item18Item>> panels, std::span<const int> key)
{
    for (std::size_t panel = 0; panel < panels.size(); ++panel)
        panels[panel]->SetKey(panel < key.size() ? key[panel] : -1);
}

void M2_Item18::Describe(Class<M2_Item18>& c)
{
    c.Field("m_Item", &M2_Item18::m_Item);
    c.Field("m_OpenItem", &M2_Item18::m_OpenItem);
}

void M2_Item18::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    // Before the jewel case has drawn its digits the panels are bare.
    ShowJewelCaseDigits(m_Item, GameDataMgr::GetIntArray(kJewelCaseKey).value_or(std::vector<int>{}));
}

void M2_Item18::OnClose()
{
    BagPopBase::OnClose();
    const Ref<PopBase> under = PopMgr::GetLasePopBase();
    if (m_OpenItem && m_OpenItem->IsComplete() && under && under->m_OperationName == kWindowPop
        && !GameDataMgr::IsDo(kOpenedAtTheWindow)) {
        GameDataMgr::SaveDo(kOpenedAtTheWindow);
        Window_Chat::StartChat("C2_069");
    }
}

void Hint2_20Tips::Describe(Class<Hint2_20Tips>& c)
{
    c.Field("m_Item", &Hint2_20Tips::m_Item);
}

void Hint2_20Tips::TipsInit()
{
    // An absent key reads as a single entry, which is no digit of the case.
    const std::optional<std::vector<int>> key = GameDataMgr::GetIntArray(KeyName());
    ShowJewelCaseDigits(m_Item, key.value_or(std::vector<int>{}));
}

} // namespace lk
