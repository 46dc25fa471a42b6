/*
 * Switches between a picture of the camera and the view through it by fading canvas groups against
 * each other. The zoom state of the base class decides which is shown, and the open room decides
 * whether the writing appears too.
 */
#include "chapters/early/passage/M1_Item18.h"

#include "chapters/early/passage/M1Passage4_2.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace lk {
namespace {

constexpr Seconds kFadeTime = 300ms;
constexpr const char* kLetterRead = "LookLetterPaper";

void FadeView(Ref<CanvasGroup> view, bool shown)
{
    // An earlier fade is brought to its end first, so that the hiding at the end of a fade-out
    // cannot strike a view that has just been shown again.
    tween::Complete(view);
    const Tween fade = tween::Fade(view, shown ? 1 : 0, kFadeTime);
    if (shown)
        view->SetActive(true);
    else
        fade.OnComplete({view, [view] { view->SetActive(false); }});
}

} // namespace

void M1_Item18::Describe(Class<M1_Item18>& c)
{
    c.Field("m_LockCanvas", &M1_Item18::m_LockCanvas);
    c.Field("m_CameraCanvas", &M1_Item18::m_CameraCanvas);
    c.Field("m_LetterPaper", &M1_Item18::m_LetterPaper);
    c.Method("Btn_Camera", &M1_Item18::Btn_Camera);
}

void M1_Item18::Btn_Camera()
{
    // Named with its class on purpose: this class's own Btn_TouchScale calls Btn_Camera, so a
    // plain call would never return. The zoom state is read afterwards, when it is already the new
    // one.
    BagPopBase::Btn_TouchScale();
    const bool isLooking = GetIsScale();
    const Ref<M1Passage4_2> passage = PanelMgr::openedPanelBase.As<M1Passage4_2>();
    const bool seesWriting = isLooking && passage && passage->IsOpenLetterPaper();

    FadeView(m_CameraCanvas, isLooking);
    FadeView(m_LockCanvas, !isLooking);
    FadeView(m_LetterPaper, seesWriting);
    if (seesWriting && !GameDataMgr::IsDo(kLetterRead))
        GameDataMgr::SaveDo(kLetterRead);
}

} // namespace lk
