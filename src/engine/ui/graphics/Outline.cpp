#include "engine/ui/graphics/Outline.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

#include <numbers>

namespace lk {

namespace {

// The line is made of flat copies of the graphic, set off all round it.
constexpr int kCopies = 8;

} // namespace

void Outline::Describe(Class<Outline>& c)
{
    c.Field("color", &Outline::m_Color);
    c.Field("width", &Outline::m_Width);
}

void Outline::DrawBehind(Graphic& graphic, DrawList& list, Paint paint) const
{
    static const std::shared_ptr<Material> silhouette = Material::Create("silhouette");
    paint.material = silhouette.get();

    // The copies overlap, so each must fade faster than the graphic for the whole to fade with it.
    const float alpha = paint.tint.a * m_Color.a;
    paint.tint = {m_Color.r, m_Color.g, m_Color.b, alpha * alpha * alpha};

    const Vec2 origin = paint.toScreen[2];
    for (int copy = 0; copy < kCopies; ++copy) {
        const float angle = static_cast<float>(copy) * 2 * std::numbers::pi_v<float> / kCopies;
        paint.toScreen[2] =
            origin + (paint.toScreen[0] * std::cos(angle) + paint.toScreen[1] * std::sin(angle)) * m_Width;
        graphic.Draw(list, paint);
    }
}

void OutlineEx::Describe(Class<OutlineEx>& c)
{
    c.Field("shown", &OutlineEx::m_Shown);
    c.Method("SetShowOutline", &OutlineEx::SetShowOutline);
}

} // namespace lk
