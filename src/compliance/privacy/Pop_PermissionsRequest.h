#pragma once

#include "compliance/overlay/FlowPopup.h"

namespace lk {

class Button;
class PermissionCfg;

// Asks the player to accept the terms and the privacy policy, and says what each missing permission is for. There is
// no way past it but to agree.
class Pop_PermissionsRequest : public FlowPopup<Pop_PermissionsRequest> {
public:
    static void Describe(Class<Pop_PermissionsRequest>& c);

    // Calls the close action at once for a player who has agreed already.
    static void IfNeedOpen(const std::vector<std::string>& permissions, Action closeAction);

private:
    void Open(std::vector<std::string> missing);
    void Refresh();

    void OnBtn_PermissionsClick();
    void OnBtn_RefuseClick() const;
    void Btn_OpenLog();

    Ref<Node> Sol_PermissionCell;
    Ref<Node> Tran_PermissionsContent;
    Ref<Node> Tran_Permission;
    Ref<Node> Tran_Empty;
    Ref<Button> Btn_Permissions;
    Ref<PermissionCfg> cfg;
    std::vector<std::string> waiteRequest;
    int touchCount = 0;
};

} // namespace lk
