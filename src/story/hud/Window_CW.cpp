/*
 * Fills one shared dialog with a question or a message and runs the chosen action after it closes.
 * The presets go through Ask or Tell, and both rely on SetContent to reset what the previous use
 * left behind. Purchases wrap their action in Charging, which takes the gold first. The ad presets
 * go through ShowAd, which opens the dialog again to report the result.
 */
#include "story/hud/Window_CW.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "services/ads/AdManager.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/hud/Payment.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

using LanguageMgr::GetText;

// Used both for the amount promised in the question and for the amount paid out, so the two cannot
// differ.
constexpr int kGoldPerAd = 2;
constexpr float kLongContent = 360;

// The placeholder must match the one in the localized text, and the texts differ: "[consume]",
// "[num]" and "{0}" are all in use.
std::string Filled(std::string_view textId, std::string_view placeholder, int number)
{
    return ReplaceAll(GetText(textId), placeholder, std::to_string(number));
}

// Wraps an action so that the balance is checked when the player agrees, not when the question
// appears. At a cost of 3, a balance of 3 is enough, while 2 leads to the store and `paid` does
// not run.
Action Charging(int cost, Action paid)
{
    return Unowned([cost, paid] {
        if (GameDataMgr::_SettingUserData->Gold < cost) {
            Payment::OpenStore(true);
            UIRoot::Instance->ShowFloatingText(GetText("577"));
            return;
        }
        GameDataMgr::_SettingUserData->UseGold(cost);
        // Comes after the deduction, so that the listening texts read the new balance.
        Payment::AnnounceBalance();
        paid();
    });
}

void ShowAd(int gold)
{
    // Serves both as the ad's callback and as the direct answer when no ad is ready, so both
    // failures end in the same message.
    const auto showResult = [gold](bool paid) {
        if (!paid)
            return Window_CW::OpenAdNotReady();
        // The gold is added here; ShowRewardGold only reports it and announces the new balance.
        GameDataMgr::_SettingUserData->AddGold(gold);
        Window_CW::OpenWindow(Unowned([gold](Ref<Window_CW> dialog) { dialog->ShowRewardGold(gold); }));
    };
    if (AdManager::Instance()->IsRewardAdOk(ADTYPE::A_Auto))
        AdManager::Instance()->ShowRewardAd(AdManager::Once(showResult), ADTYPE::A_Auto);
    else
        showResult(false);
}

} // namespace

void Window_CW::Describe(Class<Window_CW>& c)
{
    c.Field("m_CWTitleText", &Window_CW::m_CWTitleText);
    c.Field("m_CWContent", &Window_CW::m_CWContent);
    c.Field("m_CWOkGo", &Window_CW::m_CWOkGo);
    c.Field("m_CWOKText", &Window_CW::m_CWOKText);
    c.Field("m_CWYNGo", &Window_CW::m_CWYNGo);
    c.Field("m_CWYesText", &Window_CW::m_CWYesText);
    c.Field("m_CWNoText", &Window_CW::m_CWNoText);
    c.Method("Btn_CWYes", &Window_CW::Btn_CWYes);
    c.Method("Btn_CWCancel", &Window_CW::Btn_CWCancel);
    c.Method("CheckLength", &Window_CW::CheckLength);
}

void Window_CW::OpenWindow(Callback<Ref<Window_CW>> opened)
{
    WindowManager::OpenWindow<Window_CW>(std::move(opened));
}

void Window_CW::OpenAdNotReady()
{
    OpenWindow([](Ref<Window_CW> dialog) { dialog->ShowAdNotReady(); });
}

void Window_CW::ShowBuyTipConfirm(int cost, Action paid, Action declined)
{
    Ask(Filled("105", "[consume]", cost), Charging(cost, std::move(paid)), std::move(declined));
}

void Window_CW::ShowSkipGameConfirm(int cost, Action paid)
{
    Ask(Filled("109", "[consume]", cost), Charging(cost, std::move(paid)));
}

void Window_CW::ShowDeleteData(Action yes)
{
    Ask(GetText("Cover_5"), std::move(yes));
}

void Window_CW::ShowDeleteCurrentData(int chapter, Action yes)
{
    Ask(Filled("Common_1079", "[num]", chapter), std::move(yes));
}

void Window_CW::ShowSkipGuide(Action yes)
{
    Ask(GetText("131"), std::move(yes));
}

void Window_CW::ShowBack(Action yes)
{
    Ask(GetText("123"), std::move(yes));
}

void Window_CW::ShowReStart(Action yes)
{
    Ask(GetText("129"), std::move(yes));
    // The title has to be set after Ask, because SetContent blanks and hides it.
    m_CWTitleText->SetText(GetText("138"));
    m_CWTitleText->SetActive(true);
}

void Window_CW::ShowGoldNotEnough()
{
    Ask(Filled("Common_1005", "{0}", kGoldPerAd), [] { ShowAd(kGoldPerAd); });
}

void Window_CW::ShowADConfirm(int gold)
{
    Ask(Filled("106", "{0}", gold), Unowned([gold] { ShowAd(gold); }));
}

void Window_CW::ShowRewardGold(int gold)
{
    Tell(Filled("110", "[num]", gold));
    Payment::AnnounceBalance();
}

void Window_CW::ShowAdNotReady()
{
    Tell(GetText("127"));
}

void Window_CW::ShowAdEnough()
{
    Tell(GetText("AdEnough"));
}

void Window_CW::ShowConFall()
{
    Tell(GetText("Common_1025"));
}

void Window_CW::ShowGamesArePlayed(const std::string& textId)
{
    Tell(GetText(textId));
}

void Window_CW::ShowGameRule(const std::string& textId)
{
    ShowGamesArePlayed(textId);
}

void Window_CW::Btn_CWYes()
{
    // The dialog closes before the action runs, since the action may open this same dialog again,
    // as ShowAd does, and a later close would take that one down.
    Btn_CloseWindow();
    // The member is emptied before the call, so an action runs once at most, and a new question
    // asked from inside it keeps its own callbacks.
    std::exchange(m_YesCallback, nullptr)();
}

void Window_CW::Btn_CWCancel()
{
    Btn_CloseWindow();
    std::exchange(m_CancelCallback, nullptr)();
}

void Window_CW::CheckLength()
{
    // Text that is 360 wide or more is aligned left; anything narrower is centred.
    m_CWContent->SetAlignment(m_CWContent->PreferredWidth() >= kLongContent ? Align::Left : Align::Center);
}

void Window_CW::Tell(const std::string& content)
{
    SetContent(content, false);
    // Drops the actions of an earlier question, so that a plain message cannot set them off.
    m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::Ask(const std::string& content, Action yes, Action no)
{
    SetContent(content, true);
    m_YesCallback = std::move(yes);
    m_CancelCallback = std::move(no);
}

void Window_CW::SetContent(const std::string& content, bool isQuestion)
{
    m_CWTitleText->SetText({});
    m_CWTitleText->SetActive(false);
    m_CWContent->SetText(content);
    m_CWOKText->SetText(GetText("202"));
    m_CWYesText->SetText(GetText("202"));
    m_CWNoText->SetText(GetText("203"));
    m_CWOkGo->SetActive(!isQuestion);
    m_CWYNGo->SetActive(isQuestion);
    // Comes last, once the texts and the visible buttons that decide the layout are settled.
    RebuildLayout(this);
}

} // namespace lk
