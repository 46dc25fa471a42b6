#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/LockPiece.h"
#include "puzzle/locks/sliding/SlidingBoard.h"

#include <array>

namespace lk {

class Image;
class M4MLanternLock;
class OperationItem;
class SetTextId;

// One lantern of the mortuary's wall: a block of one or two cells, with a word on each cell.
class M4MLanternItem : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Class<M4MLanternItem>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

    bool IsComplete() const;

    int m_PosX = 0;
    int m_PosY = 0;
    int m_SizeX = 1;
    int m_SizeY = 1;
    // 1 only sideways, 2 only up and down, else both.
    int m_MoveType = 0;
    int m_initPosX = 0;
    int m_initPosY = 0;
    Ref<M4MLanternLock> m_Lock;
    int m_CompletePosX = 0;
    int m_CompletePosY = 0;
    bool m_IsOtherComplete = false;
    int m_CompleteOtherPosX = 0;
    int m_CompleteOtherPosY = 0;
    // The word on each cell that it covers, column by column, and where it is written.
    std::vector<int> m_WordIndex;
    std::vector<Ref<SetTextId>> m_Words;

private:
    LockPiece m_Grip;
};

// The wall of white lanterns in the mortuary. The lanterns slide in a grid, a cell at a time, and each belongs under a
// hook of its own shape. Once they are all home, the words of the first four columns light in two colours: in columns
// 0 and 2 the words left white, in columns 1 and 3 those turned red, count the fruit of the altar's four plates.
class M4MLanternLock : public LockBase {
public:
    static constexpr int kClueColumns = 4;

    static void Describe(Class<M4MLanternLock>& c);

    void LockOpen() override;
    void LockReset() override;
    void OnClose() override;

    void UpdateLantern();
    void ShowLightColor();
    void ShowWordImage(int index);

    void DragMove(M4MLanternItem& item, Vec2 delta);
    void ShowOutline(M4MLanternItem& item, bool shown);
    bool AcceptsItemDrag() { return AcceptsDrag(); }

    const SlidingBoard& Board() const { return m_Board; }
    const std::vector<Ref<M4MLanternItem>>& Items() const { return m_AllItems; }
    Vec2 PlaceOf(const M4MLanternItem& item, int column, int row) const;
    float Pitch() const { return m_GridSizeX; }

protected:
    void InitOnce() override;
    void RandomInit() override;
    void OpenInit() override;
    bool IsWon() const override;

private:
    int IndexOf(const M4MLanternItem& item) const;
    void SetCheckBoard();
    void PlaceAll(bool atGoal);
    std::vector<int> ClueColours() const;
    void ColourWord(int cell, int colour);

    int m_SizeX = 4;
    int m_SizeY = 5;
    float m_GridSizeX = 100;
    Vec2 m_ExcursionPoint{0};
    std::vector<Ref<M4MLanternItem>> m_AllItems;
    // The words in the pop and the lanterns and words in the room, by cell.
    std::vector<Ref<SetTextId>> m_WordImage;
    std::vector<int> m_LightKey;
    std::vector<Color> m_LightColor{Color{1, 1, 1, 1}, Color{0.85f, 0.2f, 0.15f, 1}};
    std::vector<Ref<Image>> m_MainLantern;
    std::vector<Ref<SetTextId>> m_MainWordImage;
    std::string m_WordText = "T4_9_10_";
    Ref<OperationItem> m_UseLantern;
    std::string m_LightSource = "M2PigHeadLockm_Key";
    std::array<std::array<int, 4>, kClueColumns> m_LightIndexArray{};

    SlidingBoard m_Board;
};

} // namespace lk
