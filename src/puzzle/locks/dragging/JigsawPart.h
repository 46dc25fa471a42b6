#pragma once

#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class Image;
class LockJigsawBase;

// A piece of a LockJigsawBase. It saves where it lies under the names of its lock's node and its own.
class JigsawPart : public DragBase {
public:
    static void Describe(Class<JigsawPart>& c);

    void Init() override;
    // Settles it if it lies near enough to its place.
    void ChargeCorrect();
    // Puts it in its place at once.
    void SetComplete();
    bool IsInPlace() const { return m_Complete; }

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Vec2 m_RegionPos{0};

private:
    void Fix();

    Ref<Image> m_Trigger;
    Ref<LockJigsawBase> m_Controller;
    float m_MistakeValue = 10;
    std::string m_KeyName;
    bool m_Complete = false;
    LockPiece m_Grip;
};

} // namespace lk
