#include "chapters/early/entrance/M1_VorlaneExternal.h"

#include "chapters/early/LockPhone.h"
#include "core/extensions/TextExtensions.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Text.h"
#include "scene/TouchBlock.h"
#include "ui/curtains/UITransition.h"

namespace lk {
namespace {

constexpr const char* kTitlesShown = "ShowM1AText";
constexpr const char* kArrival = "C0_005";
constexpr const char* kThread = "P1_003";
constexpr const char* kThreadsEnd = "P1_003_2";
constexpr const char* kUnlocked = "PhoneUnlocked";

} // namespace

void M1_VorlaneExternal::Describe(Class<M1_VorlaneExternal>& c)
{
    c.Field("m_BlankScreen", &M1_VorlaneExternal::m_BlankScreen);
    c.Field("m_Text", &M1_VorlaneExternal::m_Text);
    c.Method("OpenPhone", &M1_VorlaneExternal::OpenPhone);
}

void M1_VorlaneExternal::Opened()
{
    MPanelBase::Opened();
    if (GameDataMgr::IsDo(kTitlesShown))
        OpenPhone();
    else
        StartRoutine(OpeningTitles());
}

Routine M1_VorlaneExternal::OpeningTitles()
{
    HiddenUI hidden;
    m_BlankScreen->SetActive(true);
    co_await tween::Type(m_Text.at(0), Extension::ToLanguage("T1_0_14"), 2100ms);
    co_await tween::Type(m_Text.at(1), Extension::ToLanguage("T1_0_15"), 1200ms);
    co_await 1s;
    co_await UICurtainIn(1s);

    LockPhone();
    hidden.Release();
    m_BlankScreen->SetActive(false);
    UITransition::Hide({}, 500ms);
    GameDataMgr::SaveDo(kTitlesShown);
    OpenPhone();
}

void M1_VorlaneExternal::OpenPhone()
{
    // Replays share the phone, and one may have opened it already. The hints must not then ask for its passcode.
    if (GameDataMgr::GetPhoneType() != PhoneType::Locked && !GameDataMgr::IsDo(kUnlocked))
        GameDataMgr::SaveDo(kUnlocked);

    // The gate waits for this thread, which a replay of the prologue or a lost phone record may have taken away.
    if (GameDataMgr::IsDo(kArrival) && !GameDataMgr::IsDo(kThreadsEnd)
        && !GameDataMgr::_PhoneUserData->IsContainsPhoneTitle(kThread))
        AddPhoneTitle(kThread);

    StartChat(kArrival, {this, [this](const ChatEndItem&) {
                             m_IsShowPanelName = true;
                             AddPhoneTitle(kThread);
                         }});
}

} // namespace lk
