#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Align.h"
#include "engine/ui/graphics/Graphic.h"

namespace lk {

// Words in the node's rectangle, wrapped at its width. Lines that do not fit its height are still drawn.
// It understands <color=#RRGGBB> and <b>. Every measure is valid straight after a change, also on an inactive node.
class Text : public Graphic {
public:
    static void Describe(Class<Text>& c);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { Reshape(m_Text, std::move(text)); }

    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Rearrange(m_FontSize, size); }
    void SetFont(FontFamily family) { Reshape(m_Family, family); }
    void SetBold(bool bold) { Reshape(m_Bold, bold); }
    // When off, tags are shown as they stand.
    void SetRich(bool rich) { Reshape(m_Rich, rich); }
    void SetAlignment(Align align) { Rearrange(m_Align, align); }
    void SetWraps(bool wraps) { Rearrange(m_Wraps, wraps); }
    void SetLineSpacing(float spacing) { Rearrange(m_LineSpacing, spacing); }

    // Best fit takes the largest size of its range at which everything fits. The range ends at the font size unless
    // it is given.
    bool IsBestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit) { Rearrange(m_BestFit, bestFit); }
    void SetBestFitRange(int minSize, int maxSize);

    // Without wrapping.
    float PreferredWidth() { return *PreferredSize(0); }
    // Wrapped at the present width.
    float PreferredHeight() { return *PreferredSize(1); }
    std::optional<float> PreferredSize(int axis) override;

    // Glyphs, lines and visible characters as they are drawn, in the node's own space.
    const TextLayout& Layout();
    // The box of a character, or of the last one if there are not that many; none for an empty text. Tags do not count.
    std::optional<Rect> CharacterRect(int index);

    void Draw(DrawList& list, Paint paint) override;
    Color Tint() const override { return kWhite.WithAlpha(Alpha()); }

protected:
    virtual TextStyle Style() const;
    virtual bool ShrinksToFit() const { return m_BestFit; }
    // Where a glyph that the layout puts in this box is drawn.
    virtual Rect PlaceGlyph(const Rect& box) const { return box; }

    void OnDisable() override;

private:
    struct Measure {
        float width = 0;
        std::optional<float> wrapWidth;
        float height = 0;
    };

    void BuildMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override { return m_GlyphTexture.get(); }
    void OnColorChanged(Color before) override;

    const ShapedText& Shaped();
    void InvalidateLayout();
    void AddGlyphs(Mesh& mesh, float stroke, Vec2 offset, std::optional<Color> color);

    template <class T>
    void Rearrange(T& field, std::type_identity_t<T> value)
    {
        if (field != value) {
            field = std::move(value);
            InvalidateLayout();
        }
    }

    template <class T>
    void Reshape(T& field, std::type_identity_t<T> value)
    {
        if (field != value)
            m_Shaped.reset();
        Rearrange(field, std::move(value));
    }

    std::string m_Text;
    int m_FontSize = 28;
    FontFamily m_Family = FontFamily::Sans;
    bool m_Bold = false;
    bool m_Rich = true;
    Align m_Align = Align::Center;
    bool m_Wraps = true;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    bool m_BestFit = false;
    int m_MinSize = 12;
    std::optional<int> m_MaxSize;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = kBlack;
    Vec2 m_ShadowOffset{};
    Color m_ShadowColor = kBlack.WithAlpha(0.6f);

    std::optional<ShapedText> m_Shaped;
    int m_FontRevision = 0;
    std::optional<Measure> m_Measure;
    TextLayout m_Layout;
    std::optional<Rect> m_LayoutRect;
    float m_PixelsPerUnit = 1;
    std::shared_ptr<Texture> m_GlyphTexture;
};

} // namespace lk
