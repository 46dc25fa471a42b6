/*
 * Turns the distance between two knobs and a drawn answer into the blur of a picture. RandomInit
 * keeps or draws the answer, and CloseInit shows the starting blur. Each accepted tap then changes
 * one value in m_MyKey, turns that knob's node and blends the shared material m_Mat to the new
 * blur. An opened lock is sharp, and a reset goes back to the starting blur and knobs.
 */
#include "chapters/late/storageroom/M3SRLightLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kBlurTime = 150ms;
constexpr Seconds kTurnTime = 150ms;
constexpr std::string_view kBlurRadius = "_BlurRadius";

} // namespace

void M3SRLightLock::Describe(Class<M3SRLightLock>& c)
{
    c.Field("m_LightImage", &M3SRLightLock::m_LightImage);
    c.Field("m_MainLightImage", &M3SRLightLock::m_MainLightImage);
    c.Field("m_BigAdjust", &M3SRLightLock::m_BigAdjust);
    c.Field("m_SmallAdjust", &M3SRLightLock::m_SmallAdjust);
    c.Field("m_MaxKey2", &M3SRLightLock::m_MaxKey2);
    c.Field("m_Power", &M3SRLightLock::m_Power);
    c.Field("m_IsObey", &M3SRLightLock::m_IsObey);
    c.Field("m_RotateDirection", &M3SRLightLock::m_RotateDirection);
    c.Field("m_IsRebound", &M3SRLightLock::m_IsRebound);
}

// The result is signed and can be negative. With answer {3, 2} and setting {0, 0} the defaults
// give 0.048 - 0.0056 = 0.0424. The fine knob adds at most 4 * 0.0028 = 0.0112, less than one
// coarse step of 0.016, so the two cannot cancel out away from the answer.
float M3SRLightLock::BlurOf(const Key& setting) const
{
    if (m_Key.size() < 2 || setting.size() < 2)
        return 0;
    return m_BigAdjust * static_cast<float>(m_Key[0] - setting[0])
           - m_SmallAdjust * static_cast<float>(m_Key[1] - setting[1]);
}

void M3SRLightLock::InitOnce()
{
    const std::shared_ptr<Material>& shared = !m_LightImage.empty() ? m_LightImage.front()->GetMaterial() : nullptr;
    // A copy, so that blurring these pictures leaves others with the same material as they were.
    m_Mat = shared ? shared->Copy() : Material::Create("blur");
    for (const auto* pictures : {&m_LightImage, &m_MainLightImage}) {
        for (const Ref<Image>& picture : *pictures)
            picture->SetMaterial(m_Mat);
    }
    // Degrees per step when none are set: m_MaxKey 8 gives -45 with m_IsObey and 45 without.
    if (m_Power == 0 && m_MaxKey != 0)
        m_Power = (m_IsObey ? -360 : 360) / m_MaxKey;
    m_RoboundDirection.assign(m_Triggers.size(), false);
    m_MyKey.resize(m_Triggers.size());
    LockBase::InitOnce();
}

void M3SRLightLock::RandomInit()
{
    // The answer never stands at 0, so the knobs' start is never sharp.
    const std::optional<Key> stored = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    const bool fits = stored && stored->size() == 2 && (*stored)[0] > 0 && (*stored)[0] < m_MaxKey && (*stored)[1] > 0
                      && (*stored)[1] < m_MaxKey2;
    if (fits) {
        m_Key = *stored;
    } else {
        m_Key = {Random::Range(1, m_MaxKey), Random::Range(1, m_MaxKey2)};
        SaveKey("m_Key", m_Key);
    }
    LockBase::RandomInit();
}

void M3SRLightLock::OpenInit()
{
    ApplyBlur(0);
    LockBase::OpenInit();
}

void M3SRLightLock::CloseInit()
{
    m_InitBlur = BlurOf(m_MyKey);
    ApplyBlur(m_InitBlur);
    LockBase::CloseInit();
    ResetKnobs();
}

void M3SRLightLock::ResetKnobs()
{
    SetMyKeyToInitKey();
    m_RoboundDirection.assign(m_RoboundDirection.size(), false);
    for (int knob = 0; knob < std::ssize(m_Triggers) && knob < std::ssize(m_MyKey); ++knob) {
        const Ref<Node> node = &m_Triggers[knob]->GetNode();
        tween::Complete(node);
        node->SetLocalAngles(AnglesAbout(m_RotateDirection, static_cast<float>(m_Power * m_MyKey[knob])));
    }
}

void M3SRLightLock::ApplyBlur(float blur)
{
    m_Blur = blur;
    // The blend starts from the radius now on the material, so a tap during a blend goes on from
    // what is shown.
    Move(tween::To(
        this, [this] { return m_Mat->GetFloat(kBlurRadius); },
        [this](float value) { m_Mat->SetFloat(kBlurRadius, value); }, blur, kBlurTime));
}

Outcome M3SRLightLock::Btn_TriggerClick(int knob)
{
    // A knob with no steps is refused, as the remainder below would divide by zero.
    if (knob < 0 || knob >= std::ssize(m_MyKey) || StepsOf(knob) <= 0)
        return Outcome::Refused;
    int& value = m_MyKey[knob];
    const int steps = StepsOf(knob);
    int turn = m_Power;
    // With 5 steps, a knob that goes round passes from 4 to 0. A swinging one runs 0, 1, 2, 3, 4,
    // then 3, 2, 1, 0 and up again, its flag flipping at either end.
    if (!m_IsRebound) {
        value = (value + 1) % steps;
    } else if (!m_RoboundDirection[knob]) {
        value = std::min(value + 1, steps - 1);
        m_RoboundDirection[knob] = value >= steps - 1;
    } else {
        value = std::max(value - 1, 0);
        turn = -m_Power;
        m_RoboundDirection[knob] = value > 0;
    }
    ApplyBlur(BlurOf(m_MyKey));
    const Ref<Node> node = &m_Triggers[knob]->GetNode();
    // The turn is added to the present angle, so one cut short would leave the knob between steps.
    tween::Complete(node);
    Move(tween::RotateLocal(node, AnglesAbout(m_RotateDirection, static_cast<float>(turn)), kTurnTime,
                            RotateMode::LocalAxisAdd));
    return Outcome::Moved;
}

void M3SRLightLock::LockOpen()
{
    // A skip can leave the knobs away from the answer, so the blur is cleared here.
    if (m_IsSkip && !IsSolved())
        ApplyBlur(0);
    LockBase::LockOpen();
}

void M3SRLightLock::LockReset()
{
    LockBase::LockReset();
    ApplyBlur(m_InitBlur);
    // The knobs start again on their way up; a knob left on its way back would run below 0.
    ResetKnobs();
}

} // namespace lk
