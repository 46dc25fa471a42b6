/*
 * Turns a held touch into brush strokes on a picture, and completes the operation once enough of
 * it is covered or cleared. A press that passes the checks begins a stroke and raises m_isEnter;
 * while that stands, Update moves the tool and strokes each frame, and OnDrag judges the result.
 * Lifting the finger, disabling the node or finishing lowers it again. The brush is made once and
 * kept from touch to touch.
 */
#include "chapters/late/ladies/M3LRScraperItem.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

// Where the cloth's face lies from the finger.
constexpr Vec2 kClothFace{-100, 0};
// The tool is kept in this box of the screen, in world units.
constexpr Vec2 kToolMin{-0.33f, -0.48f};
constexpr Vec2 kToolMax{0.48f, 0.24f};

} // namespace

void M3LRScraperItem::Describe(Class<M3LRScraperItem>& c)
{
    c.Field("m_DrawShape", &M3LRScraperItem::m_DrawShape);
    c.Field("m_DrawType", &M3LRScraperItem::m_DrawType);
    c.Field("m_CompleteRate", &M3LRScraperItem::m_CompleteRate);
    c.Field("m_rawImage", &M3LRScraperItem::m_rawImage);
    c.Field("m_trans", &M3LRScraperItem::m_trans);
    c.Field("m_moveItem", &M3LRScraperItem::m_moveItem);
    c.Field("m_radiusX", &M3LRScraperItem::m_radiusX);
    c.Field("m_radiusY", &M3LRScraperItem::m_radiusY);
    c.Field("m_FailCall", &M3LRScraperItem::m_FailCall);
}

void M3LRScraperItem::Start()
{
    InitTex();
}

void M3LRScraperItem::InitTex()
{
    // Called from Start and again on a press, because the brush stays empty as long as the image
    // or the area is missing.
    if (m_Brush || !m_rawImage || !m_trans)
        return;
    using enum ScratchSheet::Mode;
    const ScratchSheet::Mode mode = m_DrawType == DrawType::Draw ? Paint : Erase;
    m_Brush.emplace(ScratchSheet::ShownBy(*m_rawImage, mode), m_trans->Size(), glm::ivec2(m_radiusX, m_radiusY));
}

void M3LRScraperItem::OnPointerDown(const PointerEvent&)
{
    if (IsComplete())
        return LogError("已经完成了:{}", m_OperationName);
    if (IsCompleting())
        return;
    if (!IsItemSelect(true))
        return m_FailCall();

    InitTex();
    if (!m_Brush)
        return LogError("擦镜子缺少图片或区域:{}", m_OperationName);
    if (m_moveItem) {
        m_moveItem->SetActive(true);
        m_moveItem->SetAlpha(1);
    }
    // A press that misses the area's plane stamps nothing, but still raises m_isEnter, so wiping
    // begins once the finger gives a point.
    if (const std::optional<Vec2> point = FingerPoint()) {
        using enum TextureBrush::Shape;
        m_Brush->Begin(*point + kClothFace, m_DrawShape == DrawShape::Circle ? Circle : Box);
    }
    m_isEnter = true;
    PlaceTool();
}

void M3LRScraperItem::Update()
{
    // m_isEnter is raised only after the brush was found to exist, which is why the code behind
    // this check uses m_Brush without testing it.
    if (!m_isEnter)
        return;
    PlaceTool();
    if (const std::optional<Vec2> point = FingerPoint())
        m_Brush->StrokeTo(*point + kClothFace);
}

void M3LRScraperItem::OnDrag(const PointerEvent&)
{
    if (!m_isEnter)
        return;
    SoundManager::ContinuousPlayEffect("Sharpening");
    if (!IsDoneRubbing())
        return;
    // Lowered before completing, so that further drags of the same press don't complete the
    // operation again.
    m_isEnter = false;
    m_Brush->End();
    if (m_moveItem)
        tween::Fade(m_moveItem, 0, 1s);
    CompleteTween();
}

void M3LRScraperItem::OnPointerUp(const PointerEvent&)
{
    m_isEnter = false;
    if (m_Brush)
        m_Brush->End();
}

bool M3LRScraperItem::IsDoneRubbing() const
{
    const float coverage = m_Brush->Coverage();
    if (Log::IsInfoOn())
        Log::i(fmt::format("==nowAlpha{}", coverage));
    // Painting raises the coverage and erasing lowers it: at a rate of 0.99, painting ends above
    // 0.99 and erasing below about 0.01.
    return m_DrawType == DrawType::Draw ? coverage > m_CompleteRate : coverage < 1 - m_CompleteRate;
}

std::optional<Vec2> M3LRScraperItem::FingerPoint() const
{
    return Canvas::Of(m_trans)->ScreenToLocal(m_trans, Input::PointerPosition());
}

void M3LRScraperItem::PlaceTool() const
{
    if (!m_moveItem)
        return;
    const std::optional<Vec2> point = FingerPoint();
    if (!point)
        return;
    Node& tool = m_moveItem->GetNode();
    const Vec3 world = m_trans->LocalToWorld(*point);
    // Only the tool's picture is held in the box: at world x -0.6 it stays at -0.33, while the
    // brush goes on following the finger.
    const Vec2 kept = glm::clamp(Vec2(world), kToolMin, kToolMax);
    tool.SetWorldPosition({kept, tool.WorldPosition().z});
}

} // namespace lk
