/*
 * Ties step names to scene objects: FindTarget asks each marker under the game manager whether
 * IsHaveStep finds the exact name in its list.
 */
#include "story/guide/GuideStep.h"

#include "core/Log.h"
#include "shell/GameMgr.h"

namespace lk {

void GuideStep::Describe(Class<GuideStep>& c)
{
    c.Field("StepID", &GuideStep::StepID);
}

Ref<Node> GuideStep::FindTarget(std::string_view stepId)
{
    Ref<Node> target;
    for (const auto& marker :
         GameMgr::Instance->GetNode().GetComponentsInChildren<GuideStep>(Search::IncludeInactive)) {
        if (marker->IsHaveStep(stepId)) {
            Log::i("====");
            // The search goes on, so a later match replaces this one.
            target = marker;
        }
    }
    return target;
}

bool GuideStep::IsHaveStep(std::string_view stepId) const
{
    return std::ranges::find(StepID, stepId) != StepID.end();
}

} // namespace lk
