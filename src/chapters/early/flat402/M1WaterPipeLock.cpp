/*
 * Keeps a count of steps for each pipe in m_MyKey and compares it with m_Key, while the blocks
 * show the matching angles. A tap changes the count first and then turns the piece. LayPipes sets
 * sprites and angles from either key.
 */
#include "chapters/early/flat402/M1WaterPipeLock.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void M1WaterPipeLock::Describe(Class<M1WaterPipeLock>& c)
{
    c.Field("m_BoxSprite", &M1WaterPipeLock::m_BoxSprite);
}

void M1WaterPipeLock::InitOnce()
{
    // Degrees in a step: an m_MaxKey of 4 gives 90. Zero is kept out of the division.
    m_Power = m_MaxKey == 0 ? 0 : 360 / m_MaxKey;
    LockBase::InitOnce();
}

void M1WaterPipeLock::OpenInit()
{
    LockBase::OpenInit();
    LayPipes(m_Key);
}

void M1WaterPipeLock::CloseInit()
{
    LockBase::CloseInit();
    LayPipes(m_MyKey);
}

Outcome M1WaterPipeLock::Btn_TriggerClick(int pipe)
{
    int& steps = m_MyKey.at(pipe);
    // A straight pipe goes 0, 1, 0 while its node turns on to 180 degrees, where it looks the
    // same.
    steps = (steps + 1) % Block(pipe)->GetMaxRotateCount();
    Move(Block(pipe)->BlockRotate(AngleOf(1), {}));
    return Outcome::Moved;
}

bool M1WaterPipeLock::IsInPlace(int pipe) const
{
    const M1WaterPipeBlock& block = *Block(pipe);
    // Compares looks, not counts: with 1 step against a key of 3, a straight pipe gives -2 % 2 = 0
    // and fits, but a piece with four positions gives -2 % 4 = -2 and does not. The sign does not
    // matter, as only zero fits.
    return !block.m_IsEnabled || (m_MyKey.at(pipe) - m_Key.at(pipe)) % block.GetMaxRotateCount() == 0;
}

bool M1WaterPipeLock::IsWon() const
{
    for (int pipe = 0; pipe < PipeCount(); ++pipe) {
        if (!IsInPlace(pipe))
            return false;
    }
    return true;
}

void M1WaterPipeLock::LockOpen()
{
    // The loop runs only after a skip, when pieces may still be turned wrongly.
    for (int pipe = 0; m_IsSkip && pipe < PipeCount(); ++pipe)
        Block(pipe)->SetCompleteRotate(AngleOf(m_Key.at(pipe)));
    LockBase::LockOpen();
}

void M1WaterPipeLock::LockReset()
{
    SetMyKeyToInitKey();
    for (int pipe = 0; pipe < PipeCount(); ++pipe)
        Block(pipe)->BlockReset();
}

void M1WaterPipeLock::LayPipes(const Key& key) const
{
    for (int pipe = 0; pipe < PipeCount(); ++pipe) {
        M1WaterPipeBlock& block = *Block(pipe);
        block.Init(m_BoxSprite.at(static_cast<std::size_t>(block.m_BlockType)), AngleOf(key.at(pipe)));
    }
}

Ref<M1WaterPipeBlock> M1WaterPipeLock::Block(int pipe) const
{
    return m_Triggers.at(pipe)->GetComponent<M1WaterPipeBlock>();
}

} // namespace lk
