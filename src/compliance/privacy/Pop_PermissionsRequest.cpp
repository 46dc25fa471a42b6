#include "compliance/privacy/Pop_PermissionsRequest.h"

#include "compliance/AuthData.h"
#include "compliance/privacy/PermissionCfg.h"
#include "compliance/privacy/PermissionQuery.h"
#include "compliance/privacy/Sol_PermissionCell.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/controls/Button.h"
#include "services/Plugins.h"

#include <set>

namespace lk {

namespace {

constexpr int kTapsToSwitchLog = 5;

bool IsGranted(std::string_view permission)
{
    const auto& query = Plugins::Slot<PermissionQuery>();
    return query && query->IsGranted(permission);
}

} // namespace

void Pop_PermissionsRequest::Describe(Class<Pop_PermissionsRequest>& c)
{
    c.Field("Sol_PermissionCell", &Pop_PermissionsRequest::Sol_PermissionCell);
    c.Field("Tran_PermissionsContent", &Pop_PermissionsRequest::Tran_PermissionsContent);
    c.Field("Tran_Permission", &Pop_PermissionsRequest::Tran_Permission);
    c.Field("Tran_Empty", &Pop_PermissionsRequest::Tran_Empty);
    c.Field("Btn_Permissions", &Pop_PermissionsRequest::Btn_Permissions);
    c.Method("OnBtn_PermissionsClick", &Pop_PermissionsRequest::OnBtn_PermissionsClick);
    c.Method("OnBtn_RefuseClick", &Pop_PermissionsRequest::OnBtn_RefuseClick);
    c.Method("Btn_OpenLog", &Pop_PermissionsRequest::Btn_OpenLog);
}

void Pop_PermissionsRequest::IfNeedOpen(const std::vector<std::string>& permissions, Action closeAction)
{
    if (instance)
        return;
    if (AuthData::IsAgreement())
        return closeAction();

    std::vector<std::string> missing;
    for (const std::string& permission : permissions) {
        if (!permission.empty() && !IsGranted(permission)) {
            Log::i("=====>PermissionsRequest:需要请求权限[" + permission + "]");
            missing.push_back(permission);
        }
    }
    Create("Prefab/Pop_PermissionsRequest", std::move(closeAction))->Open(std::move(missing));
}

void Pop_PermissionsRequest::Open(std::vector<std::string> missing)
{
    if (const auto settings = Resources::Load<Prefab>("Cfg/PermissionCfg"))
        cfg = settings->Instantiate(this)->GetComponent<PermissionCfg>();
    waiteRequest = std::move(missing);
    std::erase_if(waiteRequest, [this](const std::string& permission) { return !cfg || !cfg->Find(permission); });
    Refresh();
}

void Pop_PermissionsRequest::Refresh()
{
    std::set<const PermissionItem*> shown;
    for (const std::string& permission : waiteRequest) {
        if (const PermissionItem* item = cfg->Find(permission); shown.insert(item).second)
            Sol_PermissionCell->Clone(Tran_PermissionsContent)->GetComponent<lk::Sol_PermissionCell>()->Show(*item);
    }
    Tran_Permission->SetActive(!waiteRequest.empty());
    Tran_Empty->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::OnBtn_PermissionsClick()
{
    AuthData::SaveAgreement("1");
    if (!waiteRequest.empty())
        Tools::RequestPermissions(ExtendMethods::GetString(waiteRequest, ','));
    Btn_Permissions->SetInteractable(false);
    Closed();
}

void Pop_PermissionsRequest::OnBtn_RefuseClick() const
{
    Authentication_Flow::ShowMsg("须同意才能进入游戏");
}

void Pop_PermissionsRequest::Btn_OpenLog()
{
    if (++touchCount < kTapsToSwitchLog)
        return;
    touchCount = 0;
    Log::SetForceOpenLog(!Log::ForceOpenLog());
}

} // namespace lk
