/*
 * Runs an endless alpha tween on an image from enable to disable, or by hand through Play and
 * Stop. The tween is found again through the image, so no handle is kept.
 */
#include "puzzle/anim/loops/FadeAuto.h"

#include "core/extensions/UiExtensions.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void FadeAuto::Describe(Class<FadeAuto>& c)
{
    c.Field("m_times", &FadeAuto::m_times);
    c.Field("m_Image", &FadeAuto::m_Image);
    c.Field("ease", &FadeAuto::ease);
    c.Field("m_LoopType", &FadeAuto::m_LoopType);
    c.Field("m_PlayOnEnable", &FadeAuto::m_PlayOnEnable);
    c.Method("Play", &FadeAuto::Play);
    c.Method("Stop", &FadeAuto::Stop);
    c.Method("Hide", &FadeAuto::Hide);
}

Ref<Image> FadeAuto::Target() const
{
    // The image on the same node stands in when none is set.
    return m_Image ? m_Image : GetComponent<Image>();
}

void FadeAuto::OnEnable()
{
    if (m_PlayOnEnable)
        Play();
}

void FadeAuto::Play()
{
    tween::Fade(Target(), 1, m_times).SetEase(ease).SetLoops(kForever, m_LoopType);
}

void FadeAuto::Stop()
{
    tween::Kill(Target());
}

void FadeAuto::Hide()
{
    // The fade must end first, or its next step would make the image visible again.
    Stop();
    Extension::InVisiable(Target());
}

} // namespace lk
