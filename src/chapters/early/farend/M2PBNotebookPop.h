#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

// Xiaoman's notebook, found under the dolls at the far end: what she wrote and drew of the three of them. What it
// shows is the scene's; it keeps only the bounds within which its pages may be moved about.
class M2PBNotebookPop : public BagPopBase {
public:
    static void Describe(Class<M2PBNotebookPop>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    bool IsInitialised() const { return m_Init; }

private:
    Vec2 m_Max{320, 400};
    Vec2 m_Min{-320, -400};
    float m_Radius = 100;
    bool m_Init = false;
};

} // namespace lk
