/*
 * Offers lookup and teardown across the whole scene as free functions that keep no state and work
 * on the one World instance.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace lk::Scene {

const std::vector<Ref<Node>>& Roots()
{
    return World::Instance().Roots();
}

Ref<Node> Find(std::string_view name)
{
    for (const Ref<Node>& root : Roots()) {
        for (const Ref<Node>& node : root->Subtree()) {
            if (node->Name() == name)
                return node;
        }
    }
    return {};
}

void KeepAcrossScenes(Ref<Node> root)
{
    World::Instance().KeepAcrossScenes(*root);
}

void Unload()
{
    // Walks a copy because DestroyNow takes roots out of the live list. A script's goodbye may
    // destroy a later root too, hence the null test.
    for (const Ref<Node>& root : std::vector(Roots())) {
        if (root && !World::Instance().IsKept(*root))
            root->DestroyNow();
    }
}

void Shutdown()
{
    // The newest first: screens go before the managers that they say goodbye to.
    while (!Roots().empty())
        Roots().back()->DestroyNow();
    Scheduler::Instance().Clear();
    World::Instance().FinishFrame();
}

} // namespace lk::Scene
