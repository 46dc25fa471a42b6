/*
 * Runs the hint window: it holds the hint pages of the chapter being played, shows one at a time
 * and sells those not yet bought. Open relies on the list that Init loads, and moves the lower
 * bound m_Index up to the first unsolved page. Paging, buying and completing end in TurnTo, which
 * sets m_PageIndex and redraws the controls from the saved records. An index equal to PageCount()
 * stands for having no unsolved page left to show.
 */
#include "story/hints/Window_Tips.h"

#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "data/assets/ABMgr.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/hints/HintText.h"
#include "story/hints/TipsPrefabsBase.h"
#include "story/hud/Payment.h"
#include "story/hud/Window_Main.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace lk {

namespace {

// Solved means that the records hold all the comma-separated keys of the page's condition. It is
// asked afresh on each call, so progress made elsewhere shows at the next page turn.
bool IsSolved(const TipConfigItem& page)
{
    return GameDataMgr::AreAllDone(page.condition(), ',');
}

} // namespace

// The compiler checks the member pointers but not the strings, so renaming a member leaves its
// registered name as it was.
void Window_Tips::Describe(Class<Window_Tips>& c)
{
    c.Field("m_ClueImg", &Window_Tips::m_ClueImg);
    c.Field("m_ClueText", &Window_Tips::m_ClueText);
    c.Field("m_Cover", &Window_Tips::m_Cover);
    c.Field("m_AllSolved", &Window_Tips::m_AllSolved);
    c.Field("m_GetHintBtn", &Window_Tips::m_GetHintBtn);
    c.Field("m_FreeBtnText", &Window_Tips::m_FreeBtnText);
    c.Field("m_UseGold", &Window_Tips::m_UseGold);
    c.Field("m_GoldIcon", &Window_Tips::m_GoldIcon);
    c.Field("m_AdBtnIcon", &Window_Tips::m_AdBtnIcon);
    c.Field("m_PreBtn", &Window_Tips::m_PreBtn);
    c.Field("m_NextBtn", &Window_Tips::m_NextBtn);
    c.Field("m_CompleteBtn", &Window_Tips::m_CompleteBtn);
    c.Field("m_NameText", &Window_Tips::m_NameText);
    c.Field("m_GoldObject", &Window_Tips::m_GoldObject);
    c.Field("m_GoldText", &Window_Tips::m_GoldText);
    c.Method("Btn_PrePage", &Window_Tips::Btn_PrePage);
    c.Method("Btn_NextPage", &Window_Tips::Btn_NextPage);
    c.Method("Btn_BuyTip", &Window_Tips::Btn_BuyTip);
    c.Method("BtnShowStore", &Window_Tips::BtnShowStore);
    c.Method("SetComplete", &Window_Tips::SetComplete);
}

void Window_Tips::OpenWindow(Callback<Ref<Window_Tips>> opened)
{
    WindowManager::OpenWindow<Window_Tips>(std::move(opened));
}

Ref<Window_Tips> Window_Tips::GetWindow()
{
    return WindowManager::FindWindow<Window_Tips>();
}

bool Window_Tips::m_IsOpen()
{
    const Ref<Window_Tips> window = GetWindow();
    return window && window->isOpen;
}

void Window_Tips::Init()
{
    WindowBase::Init();
    // Closing comes before the list is replaced, so the old chapter's display and any load still
    // under way go first.
    if (isOpen)
        Close();
    m_CurrentLoadChapterTips = GameDataMgr::TipConfig().GetChapterTips(GameDataMgr::PlayingChapter());
    // Both indices start over, since a position in the last chapter's list means nothing in this
    // one.
    m_Index = m_PageIndex = FirstUnsolved(0);
    m_CompleteBtn->SetActive(Tools::IsDev());
    m_GoldObject->SetActive(GameMgr::IsPay());
}

void Window_Tips::Open()
{
    WindowBase::Open();
    // Steps may have been solved since the last opening, so the search goes on from the old bound,
    // which moves only forward here. If pages 0 and 1 are now solved, m_Index goes from 0 to 2.
    m_Index = FirstUnsolved(m_Index);
    TurnTo(m_Index);
    Payment::ShowBalanceIn(m_GoldText);
    if (const Ref<Window_Main> hud = Main())
        hud->StopTipsAnimation();
}

void Window_Tips::Close()
{
    // This also voids a load still under way, so that no display arrives in a closed window.
    RemoveDisplay();
    WindowBase::Close();
    if (const Ref<Window_Main> hud = Main())
        hud->PlayTipsAnimation();
}

// Paging passes over the pages of steps already done, which a player who went another way has behind her.
void Window_Tips::Btn_PrePage()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    int page = m_PageIndex - 1;
    // The walk stops at m_Index even if that page has been solved since opening. With m_Index at
    // 1, page 4 shown and pages 2 and 3 solved, it ends on 1.
    while (page > m_Index && IsSolved(*m_CurrentLoadChapterTips[page]))
        --page;
    TurnTo(page);
}

void Window_Tips::Btn_NextPage()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    TurnTo(FirstUnsolved(m_PageIndex + 1));
}

void Window_Tips::Btn_BuyTip()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    // Recorded before the page and the price are looked at, so it marks a press of the button, not
    // a purchase.
    GameDataMgr::SaveDo("GTouchTipsFreeButton");
    const TipConfigItem* page = Page();
    if (!page)
        return;

    // Payment may finish after a dialog or an ad. The page bought is the one shown at the press,
    // while TurnTo redraws whichever page is current by then.
    const Action buy(this, [this, page] {
        GameDataMgr::_TipData->Buy(page->id());
        TurnTo(m_PageIndex);
    });
    if (page->usegold() > 0)
        Payment::ForHint(static_cast<int>(page->usegold()), buy);
    else
        buy();
}

void Window_Tips::BtnShowStore()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    Payment::OpenStore();
}

// Saves each key of the current page's condition as done, then moves on to the next unsolved page.
// Init shows the button for it only where Tools::IsDev() holds.
void Window_Tips::SetComplete()
{
    if (const TipConfigItem* page = Page()) {
        for (const std::string& key : Split(page->condition(), ','))
            GameDataMgr::SaveDo(key);
        TurnTo(FirstUnsolved(m_PageIndex + 1));
    }
}

int Window_Tips::PageCount() const
{
    return static_cast<int>(m_CurrentLoadChapterTips.size());
}

// Gives PageCount() when all pages from here on are solved. A start beyond the end comes back
// unchanged, and TurnTo clamps it.
int Window_Tips::FirstUnsolved(int from) const
{
    while (from < PageCount() && IsSolved(*m_CurrentLoadChapterTips[from]))
        ++from;
    return from;
}

const TipConfigItem* Window_Tips::Page() const
{
    return m_PageIndex < PageCount() ? m_CurrentLoadChapterTips[m_PageIndex] : nullptr;
}

void Window_Tips::TurnTo(int index)
{
    // The upper bound is PageCount() rather than the last page, so that the all-solved state can
    // be reached. The clamp needs m_Index to be no greater than that.
    m_PageIndex = std::clamp(index, m_Index, PageCount());
    const TipConfigItem* page = Page();
    const bool bought = page && GameDataMgr::_TipData->IsBuy(page->id());

    m_PreBtn->SetEnabled(m_PageIndex > m_Index);
    // The next page opens only once this one is bought and an unsolved page follows. On page 3 of
    // pages 0 to 4, with 4 solved, FirstUnsolved(4) gives 5 and the button stays off.
    m_NextBtn->SetEnabled(bought && FirstUnsolved(m_PageIndex + 1) < PageCount());
    m_AllSolved->SetActive(!page);
    m_Cover->SetActive(page && !bought);
    m_GetHintBtn->SetActive(page && !bought);
    m_ClueImg->SetEnabled(bought);
    m_ClueText->SetText({});
    m_NameText->SetText("点击完成" + (page ? page->tippicname() : ""));
    // Must come before ShowPage, because the new load has to capture the request number that this
    // call raises.
    RemoveDisplay();

    if (bought)
        ShowPage(*page);
    else if (page)
        ShowPrice(*page);
}

// A price of 3 shows "x3" with the gold icon or the ad icon, depending on GameMgr::IsPay(). A
// price below 1 blanks the amount and hides both icons.
void Window_Tips::ShowPrice(const TipConfigItem& page)
{
    const bool free = page.usegold() < 1;
    m_FreeBtnText->SetText(LanguageMgr::GetText(free ? "559" : "558"));
    m_UseGold->SetText(free ? "" : fmt::format("x{}", page.usegold()));
    m_GoldIcon->SetActive(!free && GameMgr::IsPay());
    m_AdBtnIcon->SetActive(!free && !GameMgr::IsPay());
    RebuildLayout(m_GetHintBtn);
}

void Window_Tips::ShowPage(const TipConfigItem& page)
{
    m_ClueImg->SetSprite(ABMgr::LoadAsset<Sprite>(MissionMgr::GetTipAbName(), page.tippicname()));
    m_ClueText->SetText(FillHint(page.tippicname(), LanguageMgr::GetText(page.tippicname())));
    if (!page.tipsprefabsname().empty())
        LoadDisplay(page.tipsprefabsname());
}

void Window_Tips::LoadDisplay(const std::string& name)
{
    // The request number is copied when the load starts. If the page has been turned or the window
    // closed meanwhile, the numbers differ and the prefab is dropped; a failed load leaves just
    // the picture and text.
    const auto show = [this, request = m_DisplayRequest](const std::shared_ptr<Prefab>& prefab) {
        if (!prefab || request != m_DisplayRequest)
            return;
        m_TipsPrefabsBase = prefab->Instantiate(&m_ClueImg->GetNode());
        InitTipsPrefabsBase();
    };
    ABMgr::LoadAssetAsync<Prefab>(MissionMgr::GetTipAbName(), name, {this, show});
}

void Window_Tips::InitTipsPrefabsBase() const
{
    TipsPrefabsBase::InitAll(m_TipsPrefabsBase);
}

void Window_Tips::RemoveDisplay()
{
    // Raised even when no display stands, since one may still be loading.
    ++m_DisplayRequest;
    if (m_TipsPrefabsBase)
        m_TipsPrefabsBase->DestroyNow();
}

} // namespace lk
