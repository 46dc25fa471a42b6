#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class CanvasGroup;

// Qiao Lin's camera, out of the bag. Zooming in looks through it, which shows the writing on the letter at 404.
class M1_Item18 : public BagPopBase {
public:
    static void Describe(Class<M1_Item18>& c);

    void Btn_TouchScale() override { Btn_Camera(); }

private:
    void Btn_Camera();

    // The camera in the hand, the view through it, and the writing.
    Ref<CanvasGroup> m_LockCanvas;
    Ref<CanvasGroup> m_CameraCanvas;
    Ref<CanvasGroup> m_LetterPaper;
};

} // namespace lk
