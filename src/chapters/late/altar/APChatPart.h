#pragma once

#include "engine/physics/TriggerHandler.h"
#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class APChatPuzzleLock;
class Image;

// One paper offering to be packed. It follows the finger, held a little above and to the left of it, and turns
// orange-red while it touches anything: another offering, the bucket's rim or the table around it.
class APChatPart : public DragBase, public TriggerHandler {
public:
    static void Describe(Class<APChatPart>& c);

    // Beside DragBase::Init, which it calls first; the lock gives each piece its place in the list.
    using DragBase::Init;
    void Init(int index);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    // To the start layout, and to the solved layout, of a stage.
    void initPoint(int stage);
    void SetCompletePoint(int stage);
    // Moves to the start layout of a stage in half a second, then calls back.
    Tween DoActionPoint(int stage);
    // A quarter turn clockwise, then calls back.
    Tween Btn_ReversalX();
    void Rotation() {}

    bool IsComplete() const { return m_IsComplete || m_CollisionCount == 0; }
    int Contacts() const { return m_CollisionCount; }
    int Index() const { return m_Index; }
    Ref<Node> Layout(int stage) const;
    Ref<Node> SolvedLayout(int stage) const;
    bool IsHeld() const { return m_Grip.IsHeld(); }

    Ref<APChatPuzzleLock> m_Controller;

private:
    void CopyPose(Ref<Node> from);
    void ShowContacts();

    std::vector<Ref<Node>> m_InitTriangleInfo;
    std::vector<Ref<Node>> m_CompleteTriangleInfo;
    int m_Index = 0;
    int m_CollisionCount = 0;
    bool m_IsComplete = false;
    LockPiece m_Grip;

    friend class APChatPuzzleLock;
};

} // namespace lk
