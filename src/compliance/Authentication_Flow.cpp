/*
 * Leads the player through the privacy and identity popups and looks after the overlay they are
 * shown on. ShowPrivacyPop and ShowAuthenticationPop take an action to run once their step is
 * passed, and run it straight away where nothing needs asking. The overlay in _root is made on
 * demand by RootTransform, and childList tracks the popups on it, so that it can go when the last
 * of them does. isInit records that the set-up has run, by Init or by the first popup call that
 * needs it.
 */
#include "compliance/Authentication_Flow.h"

#include "compliance/AuthData.h"
#include "compliance/minors/Pop_NonageTip.h"
#include "compliance/overlay/AuthenticationRoot.h"
#include "compliance/overlay/AuthenticationToast.h"
#include "compliance/overlay/Pop_AgeTip.h"
#include "compliance/privacy/Pop_PermissionsRequest.h"
#include "compliance/taptap/TapTap.h"
#include "compliance/verification/Pop_Authentication.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "core/platform/Platform.h"
#include "core/storage/UserData.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "services/cloud/CosMgr.h"

namespace lk::Authentication_Flow {

namespace {

Ref<Node> _root;
std::vector<Ref<Node>> childList;
bool isInit = false;

Ref<Node> Instantiate(std::string_view path)
{
    const auto prefab = Resources::Load<Prefab>(path);
    // Throwing here spares the callers a null check on the node they get back.
    if (!prefab)
        throw std::runtime_error(fmt::format("The built-in template {} is missing", path));
    return prefab->Instantiate();
}

// None without an overlay, and for a root of the caller's that has no mask.
Ref<AuthenticationRoot> Overlay()
{
    return _root ? _root->GetComponent<AuthenticationRoot>() : nullptr;
}

void SetMask(void (AuthenticationRoot::*paint)() const)
{
    if (const Ref<AuthenticationRoot> overlay = Overlay())
        (*overlay.*paint)();
}

void Initialise(Ref<Node> root)
{
    // A root from the caller replaces the current one. Without one, an overlay is made now just
    // for a player who is not verified yet; otherwise it waits until RootTransform is called.
    if (root)
        _root = root;
    else if (!isAuth())
        RootTransform();
    isInit = true;
}

void InitialiseUnlessDone()
{
    if (!isInit)
        Initialise(nullptr);
}

// The file may now be the cloud's copy, while the record in memory is still this device's.
void MergeCloudIdentity()
{
    const std::shared_ptr<UserData> record = UserData::GetData();
    if (const std::optional<UserData> fetched = UserData::ParseData()) {
        for (const auto field : {&UserData::idName, &UserData::idNumber, &UserData::tkId}) {
            // What this device already has wins: a record with a name but no tkId keeps its name
            // and takes the fetched tkId.
            if ((*record.*field).value_or("").empty())
                *record.*field = *fetched.*field;
        }
        record->Save();
    }
    // Set even when no record could be parsed, so that Init does not ask the cloud again.
    AuthData::SaveGetCosUserState();
}

} // namespace

bool isAuth()
{
    return Tools::Channel() == ChannelID::GooglePlay || AuthData::IsAuthenticationSuc();
}

bool isNonage()
{
    return Pop_NonageTip::IsMinor(AuthData::GetIDNumber());
}

bool isTapTapInstalled()
{
    return Tools::isAppInstalled("com.taptap") && TapTap::Instance()->IsInit();
}

bool CheckInit()
{
    return isInit;
}

void Init(Ref<Node> root, bool requestPermissions, std::string_view tapTapClientID)
{
    Initialise(root);
    if (AuthData::IsUseAuthUser() && !AuthData::IsGetCosUser())
        CosMgr::Instance()->GetUser(MergeCloudIdentity);
    TapTap::Instance()->TapTapInit(tapTapClientID);
    // The bridge keeps the list once it has read it.
    if (requestPermissions && !AuthData::IsAgreement())
        Tools::GetPermisions();
}

void ShowPrivacyPop(Action end)
{
    InitialiseUnlessDone();
    const Action proceed = Unowned([end] {
        SetMask(&AuthenticationRoot::SetBgColorClear);
        end();
    });

    // IsEn does more than answer: when true, it has already stored the placeholder identity and
    // removed the overlay, so end runs without touching the mask.
    if (IsEn()) {
        end();
    } else if (Platform::IsAndroid()) {
        AuthData::SaveAgreement("1");
        proceed();
        // Comes last, because proceed still paints the overlay's mask.
        DestroyRoot(true);
    } else if (AuthData::IsAgreement()) {
        proceed();
    } else {
        RootTransform();
        SetMask(&AuthenticationRoot::SetBgColorBack);
        Pop_PermissionsRequest::IfNeedOpen(Split(Tools::GetPermisions(), ','), proceed);
    }
}

void ShowAuthenticationPop(Action end, bool quickService)
{
    InitialiseUnlessDone();
    const Action finish = Unowned([end] {
        end();
        DestroyRoot(true);
    });

    if (!AuthData::IsUseAuthUser()) {
        AuthData::SavePlaceholder();
        return finish();
    }
    // A verified adult is done here, while a verified minor goes on to the checks below.
    if (isAuth() && !isNonage())
        return finish();

    RootTransform();
    if (isTapTapInstalled())
        return TapTap::Instance()->TapTapAnti(finish);
    SetMask(&AuthenticationRoot::SetBgColorHalfBack);
    // The steps are chained: the identity popup hands over to the minors' notice, and that one to
    // finish.
    Pop_Authentication::IfNeedOpen(Unowned([finish] { Pop_NonageTip::IfNeedOpen(finish); }), quickService);
}

bool IsEn()
{
    if (AuthData::IsUseAuthUser())
        return false;
    AuthData::SavePlaceholder();
    DestroyRoot(true);
    return true;
}

void OpenAgeTip(const std::string& text)
{
    InitialiseUnlessDone();
    Pop_AgeTip::Open(text);
}

void ShowMsg(std::string text)
{
    // Before the set-up has run, a message is dropped.
    if (isInit)
        AuthenticationToast::Show(std::move(text));
}

Ref<Node> RootTransform()
{
    if (!_root) {
        _root = Instantiate("Prefab/AuthenticationRoot");
        Scene::KeepAcrossScenes(_root);
    }
    // Needed for an existing root too, since DestroyRoot(false) merely hides it.
    _root->SetActive(true);
    return _root;
}

void AddChild(Ref<Node> child)
{
    if (std::ranges::count(childList, child) > 0)
        return;
    const Ref<Node> root = RootTransform();
    childList.push_back(child);
    // A root without an AuthenticationRoot component has no content node, so the child goes
    // directly under it.
    child->SetParent(Overlay() ? Overlay()->Content() : root);
    child->SetLocalPosition(Vec3(0));
    child->SetLocalScale(Vec3(1));
}

void RmoveChild(Ref<Node> child)
{
    // Taken off the list first, or the check for an empty overlay would still count this child.
    std::erase(childList, child);
    DestroyRootIfEmpty();
    child->SetActive(false);
    child->Destroy();
}

void DestroyRoot(bool remove)
{
    if (_root)
        _root->SetActive(false);
    if (!remove)
        return;
    childList.clear();
    if (const Ref<Node> root = std::exchange(_root, nullptr))
        root->Destroy();
}

void DestroyRootIfEmpty()
{
    // A popup destroyed elsewhere leaves an empty reference in the list. Such entries do not
    // count, so the overlay goes even though the list still has elements.
    if (std::ranges::none_of(childList, [](const Ref<Node>& child) { return bool(child); }))
        DestroyRoot(true);
}

Ref<Node> Open(std::string_view prefab)
{
    const Ref<Node> popup = Instantiate(prefab);
    AddChild(popup);
    return popup;
}

} // namespace lk::Authentication_Flow
