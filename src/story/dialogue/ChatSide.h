#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace lk {

class Role;
class Text;

// One side of the dialogue window: a portrait and a name plate.
class ChatSide {
public:
    struct Parts {
        Ref<Node> anchor;
        Ref<Node> plate;
        Ref<Text> name;
        bool mirrored = false;
    };

    ChatSide() = default;
    explicit ChatSide(Parts parts);

    Ref<Node> Anchor() const { return m_Parts.anchor; }

    // The portrait is kept for as long as the same role speaks here.
    void Speak(const std::string& roleId, int face, bool showPortrait);
    // Steps back while the other side speaks, or leaves when the speaker is the role that stood here.
    void ListenTo(const std::string& roleId);
    void Clear();

private:
    void Cast(const std::string& roleId);
    void ShowName(const std::string& roleId);
    void CollapsePlate();

    Parts m_Parts;
    std::string m_RoleId;
    Ref<Role> m_Portrait;
};

} // namespace lk
