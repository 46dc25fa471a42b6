#include "story/guide/Guide.h"

#include "core/Log.h"
#include "core/extensions/UiExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/input/Pointer.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "story/guide/GuideMgr.h"
#include "story/guide/GuideStep.h"
#include "ui/UIRoot.h"

namespace lk {

namespace {

constexpr float kOpenRadius = 1136;
constexpr float kHoleRadius = 60;
constexpr Seconds kCloseInTime = 500ms;
constexpr Seconds kStrokeTime = 1s;
// From the target to the middle of the title.
constexpr float kTitleDistance = 220;
// Where Skip stands: above the right end of the bag, or in the middle under the HUD's buttons.
constexpr Vec2 kSkipOverBag{-131, 176};
constexpr Vec2 kSkipUnderHud{0, -140};

} // namespace

void Guide::Describe(Class<Guide>& c)
{
    c.Field("m_FingerTrans", &Guide::m_FingerTrans);
    c.Field("mPos", &Guide::mPos);
    c.Field("m_text", &Guide::m_text);
    c.Field("m_TitlePlate", &Guide::m_TitlePlate);
    c.Field("m_SkipButton", &Guide::m_SkipButton);
    c.Field("m_FingerExcursion", &Guide::m_FingerExcursion);
    c.Field("m_Excursion", &Guide::m_Excursion);
    c.Method("BreakAppare", &Guide::BreakAppare);
    // The manager comes with a chapter, so the overlay's template cannot name it.
    c.Method("Btn_SkipGuide", [](Guide&) { GuideMgr::Instance->Btn_SkipGuide(); });
}

void Guide::Init()
{
    SetWeak(false);
    m_Material = GetComponent<Image>()->GetMaterial();
    m_Trans = this;
    SetActive(false);
}

void Guide::InitClick(const std::string& stepId, const std::string& titleId, Ref<Node> target, Action finished,
                      GuideDirection direction)
{
    if (GameDataMgr::IsDo(stepId)) {
        Log::i("引导 保存过 ");
        return finished();
    }
    m_GuideName = m_OperationName = stepId;
    m_FinishCallBack = std::move(finished);
    m_SkipButton->SetActive(true);
    SetWeak(false);
    PointAt(target, direction);
    ShowTitle(titleId);
    PlaceSkipButton();

    m_TargetRadius = kHoleRadius;
    tween::Kill(m_Material.get());
    m_Material->SetVector("_Center", {m_TargetPos, 0, 0});
    m_Material->SetFloat("_Silder", kOpenRadius);
    m_Material->TweenFloat("_Silder", kHoleRadius, kCloseInTime);

    SetCanUITouch(false);
    CallAfter(kCloseInTime, {this, [] { SetCanUITouch(true); }});
}

void Guide::ShowWeakGuide(const std::string& stepId, GuideDirection direction)
{
    const Ref<Node> target = GuideStep::FindTarget(stepId);
    if (!target)
        return;
    m_SkipButton->SetActive(false);
    SetWeak(true);
    PointAt(target, direction);
    ShowTitle("");
}

void Guide::HideWeakGuide()
{
    if (m_IsWeak)
        End();
}

void Guide::End()
{
    StopFinger();
    SetWeak(false);
    SetActive(false);
    m_SkipButton->SetActive(false);
}

void Guide::Complete()
{
    End();
    std::exchange(m_FinishCallBack, {})();
}

void Guide::SetWeak(bool weak)
{
    m_IsWeak = weak;
    GetComponent<Image>()->SetEnabled(!weak);
}

// Towards the middle of the screen, clear of the hole and the finger.
void Guide::ShowTitle(const std::string& titleId) const
{
    Extension::SetText(m_text, titleId);
    m_TitlePlate->SetActive(!titleId.empty());
    m_TitlePlate->SetAnchoredPosition({0, m_TargetPos.y - std::copysign(kTitleDistance, m_TargetPos.y)});
}

// On the far side of the screen from the hole, like the title, and never over the bag or the HUD.
void Guide::PlaceSkipButton() const
{
    if (m_TargetPos.y >= 0) {
        m_SkipButton->SetAnchors({1, 0}, {1, 0});
        m_SkipButton->SetAnchoredPosition(kSkipOverBag);
    } else {
        m_SkipButton->SetAnchors({0.5f, 1}, {0.5f, 1});
        m_SkipButton->SetAnchoredPosition(kSkipUnderHud);
    }
}

void Guide::PointAt(Ref<Node> target, GuideDirection direction)
{
    m_Target = target;
    m_TargetPos = UIPointConvert(target);
    mPos->SetAnchoredPosition(m_TargetPos);
    SetActive(true);

    StopFinger();
    const Vec2 rest = m_TargetPos + PoseFinger(direction);
    m_FingerTrans->SetAnchoredPosition(rest);
    m_Seq = Sequence(this)
                .Append(tween::MoveAnchored(m_FingerTrans, m_TargetPos, kStrokeTime))
                .AppendCallback({this, [this] { UIRoot::Instance->ShowGuideClickEffect(m_TargetPos); }})
                .Append(tween::MoveAnchored(m_FingerTrans, rest, kStrokeTime));
    m_Seq.SetLoops(kForever);
}

// Turns the finger towards the target, and returns where it rests as seen from there.
Vec2 Guide::PoseFinger(GuideDirection direction) const
{
    using enum GuideDirection;
    const bool isLeft = direction == GuideDirectionLeftDown || direction == GuideDirectionLeftUp;
    m_FingerTrans->SetLocalScale({isLeft ? -1 : 1, 1, 1});
    m_FingerTrans->SetAngle(direction == GuideDirectionRightUp ? 45 : 0);

    const int reach = m_FingerExcursion + (isLeft ? m_Excursion : 0);
    switch (direction) {
    case GuideDirectionRightDown:
        return {reach, -reach};
    case GuideDirectionRightUp:
        return {reach, reach};
    case GuideDirectionLeftDown:
        return {-reach, -reach};
    case GuideDirectionLeftUp:
        return {-reach, reach};
    default:
        return {0, m_Excursion};
    }
}

void Guide::StopFinger() const
{
    m_Seq.Kill();
}

void Guide::OnPointerClick(const PointerEvent& event)
{
    const std::optional<Vec2> point = Camera::Main()->ScreenToLocal(m_Trans, event.position);
    if (!point || glm::distance(*point, m_TargetPos) > m_TargetRadius)
        return;
    for (const PointerHit& hit : Pointer::RaycastAll(event.position)) {
        if (const Ref<Node> marked = MarkedAtOrAbove(hit.node)) {
            Complete();
            return Pointer::Click(marked, event);
        }
    }
}

// What is hit may be only a part of the marked object, such as its picture.
Ref<Node> Guide::MarkedAtOrAbove(Ref<Node> node) const
{
    const Ref<GuideStep> marker = node->GetComponentInParent<GuideStep>();
    return marker && marker->IsHaveStep(m_GuideName) ? marker : nullptr;
}

} // namespace lk
