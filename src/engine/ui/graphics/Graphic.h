#pragma once

#include "engine/ui/CanvasPart.h"

namespace lk {

class DrawList;
class Material;
class Texture;
struct Mesh;
struct Paint;

// Something that a canvas draws and that the pointer can hit; at most one to a node. By itself, a plain rectangle.
// Its mesh is kept until the node's rectangle changes or InvalidateMesh is called.
class Graphic : public CanvasPart {
public:
    static void Describe(Class<Graphic>& c);

    Graphic();
    ~Graphic() override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    // A target is hit however transparent it is.
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // None unless one was given.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // The size that layouts and size fitters give it; none if it has no wish.
    virtual std::optional<float> PreferredSize(int /*axis*/) { return std::nullopt; }

    // Asked only about points inside the node's rectangle.
    virtual bool HitTest(Vec2 /*local*/) { return true; }

    const Mesh& GetMesh();
    // Adds the mesh with its texture; the caller chooses the transform, the tint and the material.
    virtual void Draw(DrawList& list, Paint paint);
    // What the colours of the mesh are multiplied by.
    virtual Color Tint() const { return m_Color; }

protected:
    // Fills an empty mesh.
    virtual void BuildMesh(Mesh& mesh);
    virtual const Texture* MainTexture() const { return nullptr; }
    virtual void OnColorChanged(Color /*before*/) {}

    void InvalidateMesh() { m_MeshRect.reset(); }

    // Sets a field that the mesh depends on.
    template <class T>
    void ChangeMesh(T& field, std::type_identity_t<T> value)
    {
        if (field != value) {
            field = std::move(value);
            InvalidateMesh();
        }
    }

private:
    void Enlist(CanvasParts& parts) override { parts.graphic = IsEnabled() ? this : parts.graphic; }

    Color m_Color;
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;
    std::unique_ptr<Mesh> m_Mesh;
    std::optional<Rect> m_MeshRect;
};

} // namespace lk
