#pragma once

#include "scene/GameBase.h"

namespace lk {

// Something that only the lens shows. Having been revealed once is its done flag.
class MindVisionItem : public GameBase {
public:
    enum class MindVisionType { MVTypePanel, MVTypePop };

    static void Describe(Class<MindVisionItem>& c);

    // Moves into the lens, if all that it waits for is done.
    void Init();
    // Goes back to its own place, hidden.
    void Close();
    bool IsLastCompleteItem() const;

    MindVisionType m_MindVisionType = MindVisionType::MVTypePop;

private:
    struct Home {
        Ref<Node> initTransform;
        Vec2 m_InitPosint;
        Vec3 angles;
        Vec3 scale;
    };

    std::string m_LastCompletesName;
    // Where it belongs, while it is in the lens.
    std::optional<Home> m_Home;
};

// Marks a node that gathers lens items.
class MindVisionParent : public Component {};

} // namespace lk
