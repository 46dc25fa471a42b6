/*
 * Keeps the door's lamps as a key and a last-tapped index, and builds a DoorLights board from them
 * whenever the rules are needed. A tap is tried on that copy and written back only if it is taken;
 * drawing asks the same rules which lamps to dim.
 */
#include "chapters/late/rooftop/M4RDoorLock.h"

#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

} // namespace

void M4RDoorLock::Describe(Class<M4RDoorLock>& c)
{
    c.Field("m_LightImage", &M4RDoorLock::m_LightImage);
    c.Field("m_LightSprite", &M4RDoorLock::m_LightSprite);
    c.Field("m_TouchIndexArray", &M4RDoorLock::m_TouchIndexArray);
}

DoorLights M4RDoorLock::Board() const
{
    DoorLights board{m_MyKey, {}, m_MaxKey, m_TouchIndex};
    for (const CustomArrays& ways : m_TouchIndexArray)
        board.ways.push_back(ways.Array);
    return board;
}

Outcome M4RDoorLock::Btn_TriggerClick(int lamp)
{
    DoorLights board = Board();
    if (board.TryMove(lamp) == Outcome::Refused)
        return Outcome::Refused;
    // Both are stored before Show, which builds its own board from them to choose the lamps to
    // dim.
    m_MyKey = board.values;
    m_TouchIndex = board.last;
    Show(m_MyKey);
    return Outcome::Moved;
}

void M4RDoorLock::LockReset()
{
    m_TouchIndex = DoorLights::kNone;
    CycleLock::LockReset();
}

void M4RDoorLock::Show(std::span<const int> key)
{
    // Sprites follow the key passed in, while dimming follows m_MyKey and m_TouchIndex.
    const DoorLights board = Board();
    for (int lamp = 0; lamp < std::ssize(key) && lamp < std::ssize(m_LightImage); ++lamp) {
        const Ref<Image> light = m_LightImage[lamp];
        if (key[lamp] >= 0 && key[lamp] < std::ssize(m_LightSprite))
            light->SetSprite(m_LightSprite[key[lamp]]);
        light->SetColor(board.Takes(lamp) ? Color{} : kDimmed);
    }
}

} // namespace lk
