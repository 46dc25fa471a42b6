/*
 * A press starts a stroke on the picture's brush, Update carries it on each frame, and the release
 * ends it and may complete the operation. m_isEnter is true only during a stroke, and the drag,
 * frame and release steps all depend on it. Drag events move the tool picture and keep the sound
 * going, but do not paint.
 */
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
    // Start and each stroke come through here. The brush is made once, so what has been rubbed
    // stays from one stroke to the next.
    if (m_Brush)
        return;
    using enum ScratchSheet::Mode;
    m_rawImage = GetComponent<Image>();
    // Half the scale in each direction: 40 gives 20 by 20.
    m_Brush = TextureBrush::On(*m_rawImage, m_DrawType == DrawType::Draw ? Paint : Erase, glm::ivec2(m_BrushScale / 2));
}

void OperationEraser::OnPointerDown(const PointerEvent& event)
{
    if (IsComplete())
        return LogError("已经完成了:{}", m_OperationName);
    if (IsCompleting())
        return;
    // No stroke begins here, so m_isEnter stays false and the drag and release that follow do no
    // rubbing.
    if (!IsItemSelect(true))
        return m_FailCall();

    BeginStroke();
    if (m_moveItem)
        m_moveItem->SetActive(true);
    // Puts the tool under the finger at once, before the finger has moved.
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
    if (Log::IsInfoOn())
        Log::i(fmt::format("v3 =({}, {})m_moveItem =({}, {})", point.x, point.y, world.x, world.y));
}

void OperationEraser::OnPointerUp(const PointerEvent&)
{
    // The flag is tested first: a refused press also ends in a release, and EndStroke needs a
    // brush.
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

    using enum TextureBrush::Shape;
    m_Brush->Begin(*point, m_DrawShape == DrawShape::Circle ? Circle : Box);
}

void OperationEraser::Update()
{
    // The finger is looked up only during a stroke. Without a point on the canvas the frame is
    // skipped.
    if (const std::optional<Vec2> point = m_isEnter ? FingerPoint() : std::nullopt)
        m_Brush->StrokeTo(*point);
}

bool OperationEraser::EndStroke()
{
    m_isEnter = false;
    m_Brush.value().End();
    if (Log::IsInfoOn())
        Log::i(fmt::format("==nowAlpha{}", m_Brush->Coverage()));
    // Judged only here, so a picture rubbed clear does not complete until the finger lifts.
    return m_Brush->IsFinished(m_CompleteRate);
}

std::optional<Vec2> OperationEraser::FingerPoint() const
{
    return Canvas::Of(&GetNode())->ScreenToLocal(&GetNode(), Input::PointerPosition());
}

} // namespace lk
