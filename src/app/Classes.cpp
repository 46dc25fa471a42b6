/*
 * Passes the one class registry through the registration function of each layer, once per process.
 * Game's constructor runs it before it loads the first prefab.
 */
#include "app/Classes.h"

#include "chapters/Register.h"
#include "compliance/Register.h"
#include "core/Register.h"
#include "data/Register.h"
#include "desktop/Register.h"
#include "devtools/Register.h"
#include "engine/Register.h"
#include "engine/scene/reflection/Reflection.h"
#include "puzzle/Register.h"
#include "scene/Register.h"
#include "services/Register.h"
#include "shell/Register.h"
#include "story/Register.h"
#include "ui/Register.h"

namespace lk {

void RegisterAllClasses()
{
    static bool registered = false;
    // The exchange sets the flag before the first class is added, so a repeated call leaves here.
    // The flag is a plain bool, so two threads must not race for the first call.
    if (std::exchange(registered, true))
        return;

    ClassRegistry& classes = ClassRegistry::Instance();
    RegisterEngine(classes);
    RegisterCore(classes);
    RegisterData(classes);
    RegisterServices(classes);
    RegisterCompliance(classes);
    RegisterShell(classes);
    RegisterScene(classes);
    RegisterUi(classes);
    RegisterPuzzle(classes);
    RegisterStory(classes);
    RegisterChapters(classes);
    RegisterDevTools(classes);
    RegisterDesktop(classes);
}

} // namespace lk
