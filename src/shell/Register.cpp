/*
 * Adds the shell's components to the class registry, including one from the Zentor namespace. A
 * new shell component needs its own line here to be registered.
 */
#include "shell/Register.h"

#include "shell/AppLaunch.h"
#include "shell/GameMgr.h"
#include "shell/LogoTransition.h"
#include "shell/ZSDK.h"
#include "shell/store/ChannelActive.h"
#include "shell/store/JumpManager.h"
#include "shell/store/Pop_Rate.h"

namespace lk {

void RegisterShell(ClassRegistry& classes)
{
    classes.Add<AppLaunch>();
    classes.Add<GameMgr>();
    classes.Add<LogoTransition>();
    classes.Add<ZSDK>();
    classes.Add<ChannelActive>();
    classes.Add<JumpManager>();
    classes.Add<Zentor::Pop_Rate>();
}

} // namespace lk
