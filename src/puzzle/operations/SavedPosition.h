#pragma once

#include "engine/scene/Node.h"

// A node's anchored position, kept in the chapter record under a name followed by "X" and "Y".
namespace lk::SavedPosition {

void Save(const std::string& name, const Node& node);
// A node whose position was never saved stays where it is.
void Restore(const std::string& name, Node& node);

} // namespace lk::SavedPosition
