#pragma once

#include "puzzle/locks/LockPiece.h"
#include "puzzle/locks/sliding/SlidingBoard.h"
#include "scene/DragBase.h"

namespace lk {

class LockHuaRongDaoGame;

// A piece of a LockHuaRongDaoGame. One drag moves it one cell at most.
class HeroChess : public DragBase {
public:
    enum class Shape { Tall, Big, Wide, Small };

    static void Describe(Class<HeroChess>& c);

    SlidingBlock Block() const;
    Vec2 Spacing() const { return Vec2(m_interval, m_interval_y); }
    // Back to its start. The board is not told.
    void ResetInfo();

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnDisable() override;

    bool HasLeftItsCell() const;

    Ref<LockHuaRongDaoGame> m_BagPop;
    Shape m_Type = Shape::Tall;
    int m_NowPosX = 0;
    int m_NowPosY = 0;
    int m_RegionX = 0;
    int m_RegionY = 0;
    Vec2 m_RegionPos{0};
    int m_interval = 48;
    int m_interval_y = 48;
    // Where it rests; known from its first drag on.
    std::optional<Vec2> m_Pos;
    LockPiece m_Grip;
};

} // namespace lk
