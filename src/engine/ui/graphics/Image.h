#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace lk {

// The way in which an image grows as its fill amount rises. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

// A picture stretched over the node's rectangle, in nine slices if it has a border. Without one, plain colour.
class Image : public Graphic {
public:
    static void Describe(Class<Image>& c);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeMesh(m_Sprite, std::move(sprite)); }
    // Gives the node the picture's own size.
    void SetNativeSize();

    // The share that is drawn, from 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { ChangeMesh(m_FillAmount, glm::clamp(amount, 0.f, 1.f)); }
    void SetFillDirection(FillDirection direction) { ChangeMesh(m_FillDirection, direction); }

    // Repeats the picture at its own size.
    void SetTiled(bool tiled) { ChangeMesh(m_Tiled, tiled); }
    // Fits the picture into the rectangle without distorting it.
    void SetKeepsAspect(bool keeps) { ChangeMesh(m_KeepsAspect, keeps); }
    // Above 0, the pointer passes through where the picture is less opaque than this.
    void SetAlphaHitThreshold(float alpha) { m_AlphaHitThreshold = alpha; }

    std::optional<float> PreferredSize(int axis) override;
    bool HitTest(Vec2 local) override;

protected:
    void BuildMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override { return m_Sprite ? m_Sprite->texture.get() : nullptr; }

private:
    Rect PictureRect() const;

    std::shared_ptr<Sprite> m_Sprite;
    float m_FillAmount = 1;
    FillDirection m_FillDirection = FillDirection::Right;
    bool m_Tiled = false;
    bool m_KeepsAspect = false;
    float m_AlphaHitThreshold = 0;
};

} // namespace lk
