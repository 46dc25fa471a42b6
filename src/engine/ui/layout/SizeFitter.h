#pragma once

#include "engine/ui/layout/Layout.h"

namespace lk {

// Keeps the node at the width, the height or both that its text, picture or layout asks for. It grows about its pivot.
class SizeFitter : public LayoutController {
public:
    static void Describe(Class<SizeFitter>& c);

    bool Fits(int axis) const { return axis == 0 ? m_FitsWidth : m_FitsHeight; }
    void SetFitsWidth(bool fits) { m_FitsWidth = fits; }
    void SetFitsHeight(bool fits) { m_FitsHeight = fits; }

    void Arrange(int axis, bool forced) override;
    bool ArrangesChildren() const override { return false; }

private:
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
};

} // namespace lk
