/*
 * Keeps the list of enabled raycasters that a cast walks through: enabling one appends it,
 * disabling erases it.
 */
#include "engine/input/Raycaster.h"

#include "engine/base/Immortal.h"

namespace lk {

namespace {

Immortal<std::vector<Ref<Raycaster>>> g_Enabled;

} // namespace

const std::vector<Ref<Raycaster>>& Raycaster::All()
{
    return *g_Enabled;
}

void Raycaster::OnEnable()
{
    g_Enabled->push_back(this);
}

void Raycaster::OnDisable()
{
    std::erase(*g_Enabled, this);
}

} // namespace lk
