#include "chapters/early/passage4a/M2_Item18.h"

#include "chapters/early/passage4a/M2_Item18Item.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/pops/PopMgr.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr std::string_view kJewelCaseKey = "M2P4BJewelCasem_Key";
// The case's four wheels, of six patterns each, start at the first pattern.
constexpr int kWheels = 4;
constexpr int kPatterns = 6;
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
    c.Field("m_Furled", &M2_Item18::m_Furled);
    c.Field("m_Canopy", &M2_Item18::m_Canopy);
    c.Method("Btn_PutUp", &M2_Item18::Btn_PutUp);
}

std::vector<int> JewelCaseDigits()
{
    if (std::optional<std::vector<int>> key = GameDataMgr::GetIntArray(kJewelCaseKey))
        return *key;
    // The umbrella may be opened before the case has been seen: it draws the digits then, and the case reads them. A
    // draw of the wheels' start would open the case untouched.
    std::vector<int> key(kWheels, 0);
    while (std::ranges::all_of(key, [](int digit) { return digit == 0; })) {
        for (int& digit : key)
            digit = Random::Range(0, kPatterns);
    }
    GameDataMgr::SaveIntArray(std::string(kJewelCaseKey), key);
    return key;
}

void M2_Item18::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    ShowJewelCaseDigits(m_Item, JewelCaseDigits());
}

void M2_Item18::OnOpen()
{
    BagPopBase::OnOpen();
    // Out of the bag it is furled again, and opens with a tap, as often as she likes.
    if (m_Furled)
        m_Furled->SetActive(true);
    if (m_Canopy)
        m_Canopy->SetActive(false);
    m_IsOpen = false;
}

void M2_Item18::Btn_PutUp()
{
    if (m_IsOpen)
        return;
    m_IsOpen = true;
    SoundManager::PlayEffect("Umbrella");
    if (m_Furled)
        m_Furled->SetActive(false);
    if (m_Canopy)
        m_Canopy->SetActive(true);
}

void M2_Item18::OnClose()
{
    BagPopBase::OnClose();
    const Ref<PopBase> under = PopMgr::GetLasePopBase();
    if (m_IsOpen && under && under->m_OperationName == kWindowPop && !GameDataMgr::IsDo(kOpenedAtTheWindow)) {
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
