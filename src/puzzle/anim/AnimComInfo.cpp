/*
 * Turns one step of a timeline into a tween. MakeTween picks the tween by the step's animation
 * type and hands moves and fades to two helpers, which look at the node's components to see what
 * can change. The step itself is left untouched: the tween goes back to the caller, which sets its
 * ease and places it in a sequence. Delay, sound and callback are left to that caller too.
 */
#include "puzzle/anim/AnimComInfo.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteRenderer.h"

namespace lk {
namespace {

std::optional<Tween> MoveOf(const AnimComInfo& step, bool isAppended)
{
    if (step.m_MoveType == MoveType::TransformMove) {
        // The target's position is read here, once, so a target that moves later does not shift
        // the end point.
        const Vec3 end = step.m_MoveTarget ? Vec3(step.m_MoveTarget->AnchoredPosition(), 0) : step.m_Value;
        return isAppended ? tween::MoveLocal(step.m_Image, end, step.m_Time)
                          : tween::MoveAnchored(step.m_Image, end, step.m_Time);
    }

    // A scroll move needs a ScrollView on the node itself; without one the step has no tween.
    const Ref<ScrollView> view = step.m_Image->GetComponent<ScrollView>();
    if (view && step.m_MoveType == MoveType::ScrollViewVerticalMove)
        return tween::ScrollY(view, step.m_Value.z, step.m_Time);
    if (view && step.m_MoveType == MoveType::ScrollViewHorizontalMove)
        return tween::ScrollX(view, step.m_Value.z, step.m_Time);
    return std::nullopt;
}

std::optional<Tween> FadeOf(const AnimComInfo& step)
{
    const Ref<Graphic> graphic = step.m_Image->GetComponent<Graphic>();
    const Ref<CanvasGroup> group = step.m_Image->GetComponent<CanvasGroup>();
    // A canvas group comes before the node's own graphic, unless that graphic is a sprite
    // renderer, which is then faded itself.
    if (group && !graphic.As<SpriteRenderer>())
        return tween::Fade(group, step.m_Value.z, step.m_Time);
    if (graphic)
        return tween::Fade(graphic, step.m_Value.z, step.m_Time);
    return std::nullopt;
}

} // namespace

void AnimComInfo::Describe(Class<AnimComInfo>& c)
{
    c.Field("m_AnimType", &AnimComInfo::m_AnimType);
    c.Field("m_Image", &AnimComInfo::m_Image);
    c.Field("m_Value", &AnimComInfo::m_Value);
    c.Field("m_Delay", &AnimComInfo::m_Delay);
    c.Field("m_Time", &AnimComInfo::m_Time);
    c.Field("m_MoveType", &AnimComInfo::m_MoveType);
    c.Field("m_jumpHeight", &AnimComInfo::m_jumpHeight);
    c.Field("m_MoveTarget", &AnimComInfo::m_MoveTarget);
    c.Field("m_Ease", &AnimComInfo::m_Ease);
    c.Field("m_RotateMode", &AnimComInfo::m_RotateMode);
    c.Field("m_Sound", &AnimComInfo::m_Sound);
    c.Field("m_CallBack", &AnimComInfo::m_CallBack);
}

std::optional<Tween> AnimComInfo::MakeTween(bool isAppended) const
{
    if (!m_Image)
        return std::nullopt;

    const Ref<Image> image = m_Image->GetComponent<Image>();
    // A colour of (255, 51, 0) becomes (1, 0.2, 0). Only the Color case reads it.
    const Vec3 rgb = m_Value / 255.0f;
    switch (m_AnimType) {
    case AnimType::Move:
        return MoveOf(*this, isAppended);
    case AnimType::Fade:
        return FadeOf(*this);
    case AnimType::Rotate:
        return (isAppended ? tween::RotateLocal : tween::RotateWorld)(m_Image, m_Value, m_Time, m_RotateMode);
    case AnimType::Color:
        // The end colour has alpha 1, whatever alpha the image has before.
        return image ? std::optional(tween::Tint(image, {rgb.r, rgb.g, rgb.b, 1}, m_Time)) : std::nullopt;
    case AnimType::Scale:
        return tween::Scale(m_Image, m_Value, m_Time);
    case AnimType::Jump:
        return tween::Jump(m_Image, m_Value, m_jumpHeight, 1, m_Time);
    case AnimType::Size:
        return tween::Resize(m_Image, m_Value, m_Time);
    case AnimType::FillAmount:
        return image ? std::optional(tween::Fill(image, m_Value.z, m_Time)) : std::nullopt;
    // An Interval step ends up here, as it changes nothing on the node; the timeline handles its
    // time itself.
    default:
        return std::nullopt;
    }
}

} // namespace lk
