#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/TileBoard.h"

namespace lk {

class Image;
struct Sprite;

// The ways out of one cell of a tile slide.
struct MoveWorkBoxInfo {
    static void Describe(Class<MoveWorkBoxInfo>& c) { c.Field("m_CanMove", &MoveWorkBoxInfo::m_CanMove); }

    // Up, down, left and right. A way that is not open is a wall, also towards a free cell.
    std::vector<bool> m_CanMove = std::vector<bool>(4);
};

// Picture tiles in a tray with walls. Drag a tile and it slides one cell that way, if the cell is free and no wall is
// between; keep the finger moving and it goes on. Bring every tile to its own cell. In the chapter that holds the
// poster's picture order the tiles show the poster's pictures in that order.
//
// The key holds the cell of each tile; cell = row * m_Row + column.
class M1404BSlideLock : public LockBase {
public:
    static constexpr int kEmpty = -1;
    // Which entries of the poster's order the tiles show, tile by tile.
    static constexpr std::array kPosterEntries{1, 3, 4, 5, 8, 7, 6};

    static void Describe(Class<M1404BSlideLock>& c);

    // The tray, cell by cell: the tile on each, or kEmpty.
    TileBoard Board() const;
    Ref<Image> TileAt(int tile) const { return m_PictureImage.at(tile); }
    Vec2 CellPosition(int cell) const;
    bool IsHaveKey(int cell) const;

    void LockOpen() override;
    void LockReset() override;

    // What the tiles hand on of the player's finger.
    void OnTilePress(int tile, bool down);
    void OnTileBeginDrag(int tile);
    void OnTileDrag(int tile, Vec2 delta);
    void OnTileEndDrag(int tile);

    std::vector<int> m_PictureKey;

protected:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;

private:
    void UpdateButt();
    void InitKey();
    void ShowOutline(int tile, bool shown);
    std::optional<int> TargetOf(int cell, Vec2 delta) const;
    bool IsBoardKey(const Key& key) const;

    std::vector<MoveWorkBoxInfo> M_BoxInfo;
    std::vector<Ref<Node>> m_PointTrans;
    int m_Row = 4;
    std::vector<Ref<Node>> m_MainTrans;
    bool m_IsTouchChoose = false;
    std::vector<Ref<Image>> m_PictureImage;
    std::vector<std::shared_ptr<Sprite>> m_PictureSprite;
    // The card above the tray, which shows each tile's picture on the cell where it belongs.
    std::vector<Ref<Image>> m_CardImage;
    std::vector<std::vector<int>> m_LastMyKey;
};

} // namespace lk
