#include "compliance/Register.h"

#include "compliance/minors/NonageRequest.h"
#include "compliance/minors/Pop_NonageTip.h"
#include "compliance/overlay/AuthenticationRoot.h"
#include "compliance/overlay/AuthenticationToast.h"
#include "compliance/overlay/Pop_AgeTip.h"
#include "compliance/privacy/PermissionCfg.h"
#include "compliance/privacy/Pop_PermissionsRequest.h"
#include "compliance/privacy/Sol_PermissionCell.h"
#include "compliance/privacy/UserPermissionRequest.h"
#include "compliance/taptap/TapTap.h"
#include "compliance/verification/Pop_AlreadyRegister.h"
#include "compliance/verification/Pop_Authentication.h"

namespace lk {

void RegisterCompliance(ClassRegistry& classes)
{
    classes.Add<AuthenticationRoot>();
    classes.Add<AuthenticationToast>();
    classes.Add<LinkButtons>();
    classes.Add<NonageRequest, LinkButtons>();
    classes.Add<PermissionCfg>();
    classes.Add<Pop_AgeTip>();
    classes.Add<Pop_AlreadyRegister>();
    classes.Add<Pop_Authentication>();
    classes.Add<Pop_NonageTip>();
    classes.Add<Pop_PermissionsRequest>();
    classes.Add<Sol_PermissionCell>();
    classes.Add<TapTap>();
    classes.Add<UserPermissionRequest, LinkButtons>();
}

} // namespace lk
