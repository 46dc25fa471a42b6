/*
 * Gives each test its own data folder and the registered classes, and shuts the scene down before
 * the fixture's members are destroyed.
 */
#include "support/EngineTest.h"

#include "app/Classes.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"

namespace lk {

EngineTest::EngineTest()
{
    Device::SetDataFolder(dataFolder.Path());
    RegisterAllClasses();
}

EngineTest::~EngineTest()
{
    Scene::Shutdown();
}

} // namespace lk
