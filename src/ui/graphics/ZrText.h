#pragma once

#include "engine/ui/graphics/Text.h"

namespace lk {

// The game's text. If best fit is on when it wakes, it steps down from the largest size until all of it is visible,
// and goes on doing so whatever the setting becomes.
class ZrText : public Text {
public:
    int VisibleLines() { return Layout().lines; }

protected:
    void Awake() override { m_InitResizeTextForBestFit = IsBestFit(); }
    bool ShrinksToFit() const override { return m_InitResizeTextForBestFit || IsBestFit(); }

private:
    bool m_InitResizeTextForBestFit = false;
};

} // namespace lk
