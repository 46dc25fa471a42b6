#include "puzzle/operations/OperationEraser.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "shell/SoundManager.h"

namespace lk {

void OperationEraser::Describe(Class<OperationEraser>& c)
{
    c.Field("m_DrawShape", &OperationEraser::m_DrawShape);
    c.Field("m_DrawType", &OperationEraser::m_DrawType);
    c.Field("m_BrushScale", &OperationEraser::m_BrushScale);
    c.Field("m_CompleteRate", &OperationEraser::m_CompleteRate);
    c.Field("m_RubSound", &OperationEraser::m_RubSound, IdKind::Sound);
    c.Field("m_FailCall", &OperationEraser::m_FailCall);
    c.Field("m_moveItem", &OperationEraser::m_moveItem);
    c.Field("m_CompleteItem", &OperationEraser::m_CompleteItem);
}

void OperationEraser::Start()
{
    InitTex();
}

void OperationEraser::InitTex()
{
    if (m_Sheet)
        return;
    using enum ScratchSheet::Mode;
    m_rawImage = GetComponent<Image>();
    m_Sheet = ScratchSheet::ShownBy(*m_rawImage, m_DrawType == DrawType::Draw ? Paint : Erase);
}

void OperationEraser::OnPointerDown(const PointerEvent& event)
{
    if (IsComplete())
        return LogError("已经完成了:{}", m_OperationName);
    if (IsCompleting())
        return;
    if (!IsItemSelect(true))
        return m_FailCall();

    BeginStroke();
    if (m_moveItem)
        m_moveItem->SetActive(true);
    OnDrag(event);
}

void OperationEraser::OnDrag(const PointerEvent& event)
{
    if (m_isEnter && !m_RubSound.empty())
        SoundManager::ContinuousPlayEffect(m_RubSound);
    if (!m_isEnter || !m_moveItem)
        return;
    const Vec2 point = event.LocalPoint(this);
    Node& tool = m_moveItem->GetNode();
    tool.SetAnchoredPosition(point);
    const Vec3 world = tool.WorldPosition();
    Log::i(fmt::format("v3 =({}, {})m_moveItem =({}, {})", point.x, point.y, world.x, world.y));
}

void OperationEraser::OnPointerUp(const PointerEvent&)
{
    if (m_isEnter && EndStroke())
        CompleteTween();
    if (m_moveItem)
        m_moveItem->SetActive(false);
}

void OperationEraser::BeginStroke()
{
    InitTex();
    m_isEnter = true;
    const std::optional<Vec2> point = FingerPoint();
    if (!point)
        return;

    m_startPos = *point;
    if (m_DrawShape == DrawShape::Circle)
        DrawCircle(m_startPos);
    else
        DrawDiamond(m_startPos);
}

void OperationEraser::Update()
{
    if (const std::optional<Vec2> point = m_isEnter ? FingerPoint() : std::nullopt) {
        DrawDiamond(*point);
        DrawDiamond((m_startPos + *point) / 2.0f);
        m_startPos = *point;
    }
}

bool OperationEraser::EndStroke()
{
    m_isEnter = false;
    if (Log::IsInfoOn())
        Log::i(fmt::format("==nowAlpha{}", m_Sheet.value().Coverage()));
    return m_Sheet.value().IsFinished(m_CompleteRate);
}

std::optional<Vec2> OperationEraser::FingerPoint() const
{
    return Canvas::Of(&GetNode())->ScreenToLocal(&GetNode(), Input::PointerPosition());
}

void OperationEraser::DrawDiamond(Vec2 local)
{
    m_Sheet->StampBox(m_Sheet->TexelAt(local, GetNode().Size()), glm::ivec2(m_BrushScale / 2));
}

void OperationEraser::DrawCircle(Vec2 local)
{
    m_Sheet->StampCircle(m_Sheet->TexelAt(local, GetNode().Size()), m_BrushScale / 2);
}

} // namespace lk
