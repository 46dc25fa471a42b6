#pragma once

#include "engine/ui/graphics/Image.h"

namespace lk {

// An image drawn as a disc as wide as its node. A share of it, anticlockwise from the right, has the image's colour and
// the rest is grey.
class ZrCircleImage : public Image {
public:
    static void Describe(Class<ZrCircleImage>& c);

    float ShowPercent() const { return showPercent; }
    void SetShowPercent(float share) { ChangeMesh(showPercent, share); }
    // When on, only the disc is hit and not the corners of the rectangle.
    void SetAccurateRaycast(bool accurate) { accurateRaycast = accurate; }

    bool HitTest(Vec2 local) override;
    Color Tint() const override { return kWhite; }

private:
    void BuildMesh(Mesh& mesh) override;
    void OnColorChanged(Color) override { InvalidateMesh(); }

    int segements = 50;
    float showPercent = 1;
    bool accurateRaycast = false;
};

} // namespace lk
