#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

struct Sprite;

// One piece of an M1WaterPipeLock. Angles are in degrees, anticlockwise.
class M1WaterPipeBlock : public Component {
public:
    enum class BlockType { NoNe, StraightPipe, Bibcock, Triplet };

    static void Describe(Class<M1WaterPipeBlock>& c);

    void Init(std::shared_ptr<Sprite> sprite, float angle);
    // After this many steps the piece looks as it did before.
    int GetMaxRotateCount() const { return m_BlockType == BlockType::StraightPipe ? 2 : 4; }
    Tween BlockRotate(float angle, Action turned);
    void SetCompleteRotate(float angle);
    void BlockReset() { SetCompleteRotate(m_initRotate); }

    BlockType m_BlockType = BlockType::NoNe;
    // Whether it matters how the piece is turned.
    bool m_IsEnabled = true;

private:
    float m_initRotate = 0;
};

} // namespace lk
