#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;

// Two pictures that scroll past one behind the other without end. Only scrolling to the left moves them.
class LoopMove : public Component {
public:
    enum class LoopMoveDirection {
        LoopMoveDirectionUp,
        LoopMoveDirectionDown,
        LoopMoveDirectionLeft,
        LoopMoveDirectionRight,
    };

    static void Describe(Class<LoopMove>& c);

private:
    void Update() override;

    LoopMoveDirection m_LoopMoveDirection = LoopMoveDirection::LoopMoveDirectionLeft;
    // A picture that passes this x goes behind the other.
    float m_MinPoint = 0;
    std::vector<Ref<Image>> m_MoveImage;
    float m_Speed = 0;
    int m_Interval = 0;
};

} // namespace lk
