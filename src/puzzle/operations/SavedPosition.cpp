/*
 * Stores a node's anchored position as two floats and reads them back with the node's present x
 * and y as defaults, each axis on its own.
 */
#include "puzzle/operations/SavedPosition.h"

#include "data/records/GameDataMgr.h"

namespace lk::SavedPosition {

void Save(const std::string& name, const Node& node)
{
    GameDataMgr::SaveFloat(name + "X", node.AnchoredPosition().x);
    GameDataMgr::SaveFloat(name + "Y", node.AnchoredPosition().y);
}

void Restore(const std::string& name, Node& node)
{
    const Vec2 now = node.AnchoredPosition();
    node.SetAnchoredPosition({GameDataMgr::GetFloat(name + "X", now.x), GameDataMgr::GetFloat(name + "Y", now.y)});
}

} // namespace lk::SavedPosition
