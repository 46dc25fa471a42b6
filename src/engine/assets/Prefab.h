#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace lk {

class Bundle;

// A packed scene: a tree of nodes and components, of which any number of copies can be made.
class Prefab {
public:
    Prefab(std::string name, std::string_view packed, std::shared_ptr<Bundle> bundle);
    ~Prefab();

    const std::string& Name() const { return m_Name; }

    // Makes a copy, named as the prefab, as the last child of `parent` or at the top of the scene. Its local pose is
    // the authored one. Every field is set before the first component wakes. Data that does not fit the classes
    // gives an error line and none.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

private:
    std::string m_Name;
    std::unique_ptr<const nlohmann::json> m_Packed;
    std::shared_ptr<Bundle> m_Bundle;
};

} // namespace lk
