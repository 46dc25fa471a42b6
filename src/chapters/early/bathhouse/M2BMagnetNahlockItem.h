#pragma once

#include "engine/scene/Component.h"

namespace lk {

// One iron piece in the magnet box: the cell it lies on, and where it started and where it lies when the box is solved.
class M2BMagnetNahlockItem : public Component {
public:
    static void Describe(Class<M2BMagnetNahlockItem>&) {}

    virtual void Init(int cell, Vec2 position, Vec2 solved);
    void SetIndex(int cell) { m_Index = cell; }
    int GetIndex() const { return m_Index; }
    // Back under its first parent, on its first cell.
    virtual void ItemReset();
    // Back under its first parent, where it lies when the box is solved.
    void SetComplete();

protected:
    int m_Index = 0;
    int m_InitIndex = 0;
    Vec2 m_InitPosition{0};
    Ref<Node> m_InitParent;
    Vec2 m_TerminusPosit{0};
};

// The magnet, which the player swipes about; the pieces that touch it stick to it and go where it goes.
class M2BNahlockMoveItem : public M2BMagnetNahlockItem {
public:
    static void Describe(Class<M2BNahlockMoveItem>&) {}

    void ItemReset() override;
    void Stick(Ref<M2BMagnetNahlockItem> piece);
    const std::vector<Ref<M2BMagnetNahlockItem>>& Stuck() const { return m_ItemList; }

private:
    std::vector<Ref<M2BMagnetNahlockItem>> m_ItemList;
};

} // namespace lk
