/*
 * Draws and turns one pipe piece. It knows nothing of the solution: the lock counts the steps and
 * hands over angles.
 */
#include "chapters/early/flat402/M1WaterPipeBlock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kTurnTime = 200ms;

} // namespace

void M1WaterPipeBlock::Describe(Class<M1WaterPipeBlock>& c)
{
    c.Field("m_BlockType", &M1WaterPipeBlock::m_BlockType);
    c.Field("m_IsEnabled", &M1WaterPipeBlock::m_IsEnabled);
}

void M1WaterPipeBlock::Init(std::shared_ptr<Sprite> sprite, float angle)
{
    GetComponent<Image>()->SetSprite(std::move(sprite));
    // Kept for BlockReset, which returns the piece to the angle of the latest Init.
    m_initRotate = angle;
    BlockReset();
}

Tween M1WaterPipeBlock::BlockRotate(float angle, Action turned)
{
    // Adds to the present angle, whereas SetCompleteRotate sets it outright.
    return tween::RotateLocal(this, {0, 0, angle}, kTurnTime, RotateMode::LocalAxisAdd).OnComplete(turned);
}

void M1WaterPipeBlock::SetCompleteRotate(float angle)
{
    GetNode().SetLocalAngles({0, 0, angle});
}

} // namespace lk
