#include "compliance/minors/NonageChecker.h"

#include "compliance/AuthData.h"
#include "compliance/minors/Pop_NonageTip.h"
#include "engine/scene/Scene.h"

namespace lk {

void NonageChecker::Create()
{
    if (instance)
        return;
    instance = Node::Create("NonageChecker")->AddComponent<NonageChecker>();
    Scene::KeepAcrossScenes(instance);
}

void NonageChecker::OnApplicationPause(bool paused)
{
    if (!paused && !AuthData::GetIDNumber().empty())
        Pop_NonageTip::IfNeedOpen({});
}

} // namespace lk
