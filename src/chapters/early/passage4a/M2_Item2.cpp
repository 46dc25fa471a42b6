#include "chapters/early/passage4a/M2_Item2.h"

#include "chapters/early/passage4a/M2P4ADoorLock.h"
#include "chapters/early/rules/DoorTiles.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M2_Item2::Describe(Class<M2_Item2>& c)
{
    c.Field("m_LineImage", &M2_Item2::m_LineImage);
    c.Field("m_BreakLineImage", &M2_Item2::m_BreakLineImage);
    c.Field("m_MoveIndexArray", &M2_Item2::m_MoveIndexArray);
}

// The slip is found long before the door, and has its lines from the first: it draws the door's tiles if the door has
// not yet done so, and the door then reads them as its own.
void M2_Item2::DrawTheDoorsTiles() const
{
    DoorTiles tiles;
    tiles.groups = M2P4ADoorLock::TileGroups(m_MoveIndexArray, m_LineImage.size());
    if (tiles.groups.empty())
        return;
    tiles.mirrored.assign(m_LineImage.size(), 0);
    DoorTiles::DrawGoal(tiles);
    GameDataMgr::SaveIntArray(kMirrored, tiles.mirroredGoal);
    GameDataMgr::SaveIntArray(kUpsideDown, tiles.upsideDownGoal);
}

void M2_Item2::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    const auto fits = [this](const std::optional<std::vector<int>>& bits) {
        return bits && bits->size() == m_LineImage.size();
    };
    if (!fits(GameDataMgr::GetIntArray(kMirrored)) || !fits(GameDataMgr::GetIntArray(kUpsideDown)))
        DrawTheDoorsTiles();
    const std::vector<int> mirrored = GameDataMgr::GetIntArray(kMirrored).value_or(std::vector<int>{});
    const std::vector<int> upsideDown = GameDataMgr::GetIntArray(kUpsideDown).value_or(std::vector<int>{});
    const bool drawn = !mirrored.empty() && !upsideDown.empty();
    const auto show = [drawn](const std::vector<Ref<Image>>& lines, const std::vector<int>& bits) {
        for (std::size_t tile = 0; tile < lines.size(); ++tile)
            lines[tile]->GetNode().SetActive(drawn && tile < bits.size() && bits[tile] == 1);
    };
    show(m_LineImage, mirrored);
    show(m_BreakLineImage, upsideDown);
}

} // namespace lk
