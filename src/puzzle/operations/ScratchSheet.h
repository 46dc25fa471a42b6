#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace lk {

class Image;
class Texture;

// A writable copy of a picture that a brush rubs away or paints in. Positions and radii are in texels.
class ScratchSheet {
public:
    // An erased sheet starts whole, a painted one invisible.
    enum class Mode { Erase, Paint };

    ScratchSheet(Bitmap source, Mode mode);
    // A sheet of the image's picture, which the image shows from now on. Throws if it has none.
    static ScratchSheet ShownBy(Image& image, Mode mode);

    // The texel under a point of a rectangle of that size whose origin is its centre.
    glm::ivec2 TexelAt(Vec2 local, Vec2 size) const;

    // What falls outside the picture is ignored.
    void StampBox(glm::ivec2 centre, glm::ivec2 radius);
    void StampCircle(glm::ivec2 centre, int radius);
    // Back to how it started.
    void Restore();

    // The share of the picture's alpha that shows; not a number if the picture has none. Kept as texels are written,
    // since a brush asks in every frame of a stroke.
    float Coverage() const;
    // More than `rate` of the picture has been rubbed away or painted in.
    bool IsFinished(float rate) const;

    const std::shared_ptr<Texture>& GetTexture() const { return m_nowTex; }

private:
    template <class Inside>
    void Write(glm::ivec2 centre, glm::ivec2 radius, bool visible, Inside inside);

    Bitmap m_regionTex;
    Mode m_Mode;
    std::shared_ptr<Texture> m_nowTex;
    std::uint64_t m_maxAlpha;
    // What the texture shows of it. Unsigned arithmetic wraps back for each texel, so the sum is exact.
    std::uint64_t m_shownAlpha;
};

} // namespace lk
