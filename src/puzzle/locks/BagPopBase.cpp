/*
 * Sets up a pop in a fixed order, its locks first, then the pop itself, then its operations. Each
 * opening also gives the locks inside a chance to pay out if their keys already match.
 */
#include "puzzle/locks/BagPopBase.h"

#include "puzzle/locks/LockBase.h"
#include "scene/OperationBase.h"
#include "story/hud/Window_Main.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void BagPopBase::Describe(Class<BagPopBase>& c)
{
    c.Field("m_Operations", &BagPopBase::m_Operations);
    c.Field("m_LockBase", &BagPopBase::m_LockBase);
}

void BagPopBase::Init(std::span<const std::string> itemNames)
{
    for (const Ref<LockBase>& lock : m_LockBase)
        lock->Init();
    PopBase::Init(itemNames);
    NameAfter(itemNames);
    for (const Ref<OperationBase>& operation : m_Operations)
        operation->ComponentInit();
}

void BagPopBase::NameAfter(std::span<const std::string> itemNames)
{
    // The first item name wins; a pop opened without any goes by its own name.
    m_BagItemName = itemNames.empty() ? Name() : itemNames.front();
}

void BagPopBase::OnOpen()
{
    PopBase::OnOpen();
    // The pop may open while no main window exists.
    if (const Ref<Window_Main> hud = WindowManager::FindWindow<Window_Main>())
        hud->PlayTipsAnimation();
    for (const Ref<LockBase>& lock : GetNode().GetComponentsInChildren<LockBase>())
        lock->OpenIfLeftWon();
}

} // namespace lk
