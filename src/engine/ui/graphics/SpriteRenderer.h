#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace lk {

// A picture at its own size, whatever the node's, that the pointer passes through. It too needs a canvas above it.
class SpriteRenderer : public Graphic {
public:
    static void Describe(Class<SpriteRenderer>& c);

    SpriteRenderer() { SetRaycastTarget(false); }

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeMesh(m_Sprite, std::move(sprite)); }

private:
    void BuildMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override { return m_Sprite ? m_Sprite->texture.get() : nullptr; }

    std::shared_ptr<Sprite> m_Sprite;
};

} // namespace lk
