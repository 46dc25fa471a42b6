/*
 * Keeps an untouched source bitmap beside the texture being shown, and rubs by rewriting texels
 * from that source with their alpha kept or set to zero. Stamps and Restore all go through Write,
 * which also keeps a running sum of the shown alpha, so Coverage and IsFinished need no scan of
 * the picture.
 */
#include "puzzle/operations/ScratchSheet.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

std::uint64_t SumAlpha(const Bitmap& picture)
{
    std::uint64_t sum = 0;
    for (const Rgba8& texel : picture.pixels)
        sum += texel.a;
    return sum;
}

} // namespace

// The members are initialised in declaration order: m_regionTex takes the source first, and the
// texture and the sum are then made from it, not from the moved-from argument.
ScratchSheet::ScratchSheet(Bitmap source, Mode mode)
    : m_regionTex(std::move(source))
    , m_Mode(mode)
    , m_nowTex(Texture::Create(m_regionTex))
    , m_maxAlpha(SumAlpha(m_regionTex))
    , m_shownAlpha(m_maxAlpha)
{
    if (mode == Mode::Paint)
        Restore();
}

ScratchSheet ScratchSheet::ShownBy(Image& image, Mode mode)
{
    if (!image.GetSprite())
        throw std::invalid_argument(image.GetNode().Path() + " has no picture to scratch");

    ScratchSheet sheet(image.GetSprite()->texture->CopyPixels(), mode);
    // A copy, so that other users of the original material do not get this sheet's texture.
    const auto material = image.GetMaterial() ? image.GetMaterial()->Copy() : Material::Create("paintable");
    material->SetTexture("_RendTex", sheet.m_nowTex);
    image.SetMaterial(material);
    return sheet;
}

glm::ivec2 ScratchSheet::TexelAt(Vec2 local, Vec2 size) const
{
    // For a 200 by 100 picture in a 400 by 200 area, (100, 50) scales to (50, 25) and lands on
    // texel (150, 75).
    return local * (Vec2(m_regionTex.size) / size) + Vec2(m_regionTex.size / 2);
}

template <class Inside>
void ScratchSheet::Write(glm::ivec2 centre, glm::ivec2 radius, bool visible, Inside inside)
{
    // A stamp wholly outside the picture leaves `last` below `first`, so the loops do not run.
    const glm::ivec2 first = glm::max(centre - radius, 0);
    const glm::ivec2 last = glm::min(centre + radius, m_regionTex.size - 1);
    const Bitmap& shown = m_nowTex->Pixels();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!inside(x - centre.x, y - centre.y))
                continue;
            Rgba8 texel = m_regionTex.At(x, y);
            texel.a = visible ? texel.a : 0;
            // Adding the new alpha and taking off the old keeps overlapping stamps right: erasing
            // a texel of alpha 200 takes off 200 the first time and 0 the next.
            m_shownAlpha += texel.a;
            m_shownAlpha -= shown.At(x, y).a;
            m_nowTex->SetTexel(x, y, texel);
        }
    }
    m_nowTex->Apply();
}

void ScratchSheet::StampBox(glm::ivec2 centre, glm::ivec2 radius)
{
    Write(centre, radius, m_Mode == Mode::Paint, [](int, int) { return true; });
}

void ScratchSheet::StampCircle(glm::ivec2 centre, int radius)
{
    const auto inside = [radius](int dx, int dy) { return dx * dx + dy * dy <= radius * radius; };
    Write(centre, glm::ivec2(radius), m_Mode == Mode::Paint, inside);
}

void ScratchSheet::Restore()
{
    // A radius of the full size around the corner texel is clipped to exactly the whole picture.
    // The visibility is the opposite of what a stamp writes.
    Write({0, 0}, m_regionTex.size, m_Mode == Mode::Erase, [](int, int) { return true; });
}

float ScratchSheet::Coverage() const
{
    return static_cast<float>(m_shownAlpha) / static_cast<float>(m_maxAlpha);
}

bool ScratchSheet::IsFinished(float rate) const
{
    // At a rate of 0.9, painting finishes above 0.9 coverage and erasing below 0.1. A picture
    // without alpha never finishes, since comparisons with not-a-number are false.
    return m_Mode == Mode::Paint ? Coverage() > rate : Coverage() < 1 - rate;
}

} // namespace lk
