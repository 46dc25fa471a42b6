/*
 * Moves an item between its place in the scene and the lens layer; m_Home holds the way back and
 * is set only while the item is away.
 */
#include "puzzle/lens/MindVisionItem.h"

#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"
#include "scene/OperationNames.h"

namespace lk {

void MindVisionItem::Describe(Class<MindVisionItem>& c)
{
    c.Field("m_LastCompletesName", &MindVisionItem::m_LastCompletesName);
    c.Field("m_MindVisionType", &MindVisionItem::m_MindVisionType);
}

void MindVisionItem::Init()
{
    if (!IsLastCompleteItem())
        return;

    Node& node = GetNode();
    // Read before the reparenting, which changes both the parent and the local pose.
    m_Home = Home{node.Parent(), node.AnchoredPosition(), node.LocalAngles(), node.LocalScale()};
    node.SetParent(GameRoot::Instance->m_MindVision->m_ItemParent, KeepPose::World);
    SetActive(true);
    SetIsComplete(true);
}

void MindVisionItem::Close()
{
    // An item that was not revealed has no home, and is merely hidden.
    SetActive(false);
    const std::optional<Home> home = std::exchange(m_Home, {});
    if (!home)
        return;

    Node& node = GetNode();
    // With its old parent gone there is no place to return to.
    if (!home->initTransform)
        return node.Destroy();

    // By its local pose, because its pop may have moved or zoomed meanwhile.
    node.SetParent(home->initTransform);
    node.SetAnchoredPosition(home->m_InitPosint);
    node.SetLocalAngles(home->angles);
    node.SetLocalScale(home->scale);
}

bool MindVisionItem::IsLastCompleteItem() const
{
    // An empty name counts as not done here, the opposite of LockBase::IsNeedComplete.
    return AreAllDone(m_LastCompletesName, EmptyName::NotDone);
}

} // namespace lk
