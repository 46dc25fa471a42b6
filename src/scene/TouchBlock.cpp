/*
 * Counts overlapping holds on touches and on the HUD, so that the state comes back when the last
 * hold ends. Each hold carries the era it was made in; raising the era makes older holds void
 * without having to find them.
 */
#include "scene/TouchBlock.h"

#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "ui/UIRoot.h"

#include <array>

namespace lk {
namespace {

// How many blocks are held on each layer.
std::array<int, 2> g_Held{};
int g_Hidden = 0;
int g_BlockEra = 0;
int g_HiddenEra = 0;

// A block may end with the game, after the screen's roots.
void Allow(TouchBlock::Layer layer, bool canTouch)
{
    if (layer == TouchBlock::Layer::Game && GameRoot::Instance)
        GameBase::SetCanTouch(canTouch);
    else if (layer == TouchBlock::Layer::Interface && UIRoot::Instance)
        GameBase::SetCanUITouch(canTouch);
}

} // namespace

TouchBlock::TouchBlock(Layer layer)
    : m_Layer(layer)
    , m_Era(g_BlockEra)
{
    ++g_Held.at(static_cast<std::size_t>(layer));
    Allow(layer, false);
}

void TouchBlock::Release()
{
    // The order of the tests matters. A second release stops at the first, a hold from an older
    // era at the second, and neither lowers the count. With two blocks held, the first release
    // takes it from 2 to 1 and the touches stay blocked.
    if (std::exchange(m_IsHeld, false) && m_Era == g_BlockEra && --g_Held.at(static_cast<std::size_t>(m_Layer)) == 0)
        Allow(m_Layer, true);
}

void TouchBlock::ReleaseAll()
{
    ++g_BlockEra;
    g_Held = {};
    Allow(Layer::Game, true);
    Allow(Layer::Interface, true);
}

HiddenUI::HiddenUI()
    : m_Era(g_HiddenEra)
{
    ++g_Hidden;
    GameBase::HideUI();
}

void HiddenUI::Release()
{
    if (std::exchange(m_IsHeld, false) && m_Era == g_HiddenEra && --g_Hidden == 0 && GameRoot::Instance)
        GameBase::ShowUI();
}

// Drops the hold from the count without showing the HUD, even when it was the last one.
void HiddenUI::HandOver()
{
    if (std::exchange(m_IsHeld, false) && m_Era == g_HiddenEra)
        --g_Hidden;
}

void HiddenUI::ForgetAll()
{
    ++g_HiddenEra;
    g_Hidden = 0;
}

} // namespace lk
