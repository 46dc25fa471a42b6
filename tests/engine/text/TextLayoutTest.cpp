/*
 * Checks line breaking, fitting, alignment, rich text tags, glyph choice and the glyph atlas
 * against the real fonts. Markup is parsed into characters and styles, shaped, then arranged in a
 * box, and the tests read the placed glyphs and line counts that come out. Most expected numbers
 * follow from a Han character being as wide as the font size.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/text/GlyphAtlas.h"

namespace lk {
namespace {

ShapedText Shape(std::string_view markup)
{
    return {RichText::Parse(markup), FontFamily::Sans, false};
}

// The text at size 20, with a bar wherever a new line starts.
std::string Wrapped(std::string_view markup, float width, float alignment = 0)
{
    // The parsed characters have no tags left in them, so the index that each glyph carries points
    // into this string and not into the markup.
    const std::u32string characters = RichText::Parse(markup).characters;
    const TextLayout layout = Shape(markup).Arrange({.size = 20, .alignment = {alignment, 1}}, {{0, 0}, {width, 1000}});
    std::string text;
    // Starting from the first glyph's height keeps a bar from appearing before the first line. A
    // text without glyphs throws here.
    for (float y = layout.glyphs.at(0).pen.y; const PlacedGlyph& glyph : layout.glyphs) {
        if (std::exchange(y, glyph.pen.y) != glyph.pen.y)
            text += '|';
        Utf8::Append(text, characters.at(glyph.character));
    }
    return text;
}

TEST(TextLayout, WrapsEachScriptByItsOwnRules)
{
    EXPECT_EQ(Wrapped("the lantern went out", 115), "the lantern |went out");
    EXPECT_EQ(Wrapped("the lan<color=#ff0000>tern</color>", 80), "the |lantern");
    // A word wider than the box is split between characters, here after the third digit.
    EXPECT_EQ(Wrapped("000000", 40), "000|000");
    EXPECT_EQ(Wrapped("one\r\ntwo", 500), "one\r\n|two");
    EXPECT_EQ(Wrapped("灯笼突然熄灭了", 80), "灯笼突然|熄灭了");
    // Four characters of 20 fit in 80, but the full stop would then start the next line, so the
    // character before it moves down too.
    EXPECT_EQ(Wrapped("灯笼灭了。有人", 80), "灯笼灭|了。有人") << "a full stop never starts a line";
    EXPECT_EQ(Wrapped("他说道「走」", 80), "他说道|「走」") << "an opening bracket never ends one";
    EXPECT_EQ(Wrapped("𠮷野家 room", 100), "𠮷野家 |room");
    EXPECT_EQ(Wrapped("灯笼", 1), "灯|笼");
    // Eight of the ten characters would fit in 160, leaving two below. The break moves back to
    // give six and four.
    EXPECT_EQ(Wrapped("密码就贴在手机背面。", 160, 0.5f), "密码就贴在手|机背面。") << "centred text leaves no orphan";
    EXPECT_EQ(Wrapped("找到照片的其余部分，把它拼好", 260), "找到照片的其余部分，把|它拼好") << "nor does a banner's";
}

TEST(TextLayout, CountsWhatTheBoxHoldsAndShrinksUntilAllOfItDoes)
{
    const ShapedText text = Shape("一二三四五六七八九十");
    // At size 20 a line holds 80 / 20 = 4 characters, so ten need three lines. The height of 55
    // has room for two of them, which makes 8 visible characters.
    const Rect box{{0, 0}, {80, 55}};

    const TextLayout plain = text.Arrange({.size = 20}, box);
    EXPECT_EQ(plain.lines, 3);
    EXPECT_EQ(plain.visibleLines, 2);
    EXPECT_EQ(plain.visibleCharacters, 8);

    // At 16 a line holds five characters and two lines are enough; at 17 it would hold four and
    // need a third. When even the smallest size is too big, as with 30 below, that size is used
    // anyway.
    EXPECT_EQ(text.ArrangeToFit({}, box, 10, 40).fontSize, 16);
    EXPECT_EQ(text.ArrangeToFit({}, box, 10, 12).fontSize, 12);
    EXPECT_EQ(text.ArrangeToFit({}, box, 30, 40).fontSize, 30);
    EXPECT_EQ(text.ArrangeToFit({}, box, 30, 14).visibleCharacters, 10) << "a range the wrong way round";
    EXPECT_EQ(Shape("Settings").ArrangeToFit({}, {{0, 0}, {80, 500}}, 10, 40).lines, 1) << "no word is split";
}

TEST(TextLayout, AlignsLinesWithoutTheirTrailingSpaces)
{
    // Right alignment puts the edge of the second character at 50, so the space after it takes no
    // part in the line's width.
    const TextLayout layout = Shape("一二 ").Arrange({.size = 20, .alignment = {1, 0.5f}}, {{-50, -50}, {50, 50}});
    EXPECT_FLOAT_EQ(layout.glyphs.at(1).cell.max.x, 50);
    EXPECT_NEAR(layout.glyphs.at(1).cell.Centre().y, 0, 0.01f);
}

TEST(RichText, TakesOutOnlyTagsThatItKnows)
{
    // An unknown tag, a closing tag with nothing open and a colour that cannot be read stay in the
    // text as typed.
    const RichText text = RichText::Parse("a<color=#ff0000>b<b>c</b></color>d <i>< </b><color=x>");
    EXPECT_EQ(Utf8::Encode(text.characters), "abcd <i>< </b><color=x>");
    EXPECT_EQ(text.styles.at(2), (CharacterStyle{Color{1, 0, 0, 1}, true}));
    EXPECT_EQ(text.styles.at(3), CharacterStyle{});
    // The count is of visible characters, and a tag still open at the cut is closed.
    EXPECT_EQ(RichTextPrefix("灯<color=#ff0000>笼灭</color>了", 2), "灯<color=#ff0000>笼</color>");
}

TEST(Font, HanFormsFollowTheLanguage)
{
    // One code point has a different glyph for each language, and the set reaches three entries
    // only if no two are alike.
    std::set<uint32_t> glyphs;
    for (const char* language : {"zh", "zh-TW", "ja"}) {
        Font::SetLanguage(language);
        glyphs.insert(Font::Get().Shape(U"骨", 0, 1).at(0).id);
    }
    EXPECT_EQ(glyphs.size(), 3u);
}

TEST(Font, AnApostropheInLatinTextIsNarrow)
{
    EXPECT_LT(Font::Get().Shape(U"it’s 门", 0, 6).at(2).advance, 0.5f);
}

TEST(GlyphAtlas, StartsAgainWhenItIsFull)
{
    // Seven glyphs at 28 are too many for an atlas of 64, so it has to move on to another texture
    // while the entries it hands out stay in range.
    GlyphAtlas atlas(64);
    const auto first = atlas.GetTexture();
    for (const ShapedGlyph& glyph : Font::Get().Shape(U"灯笼突然熄灭了", 0, 7)) {
        const GlyphAtlas::Entry entry = atlas.Find(Font::Get(), glyph.id, 28);
        EXPECT_LE(std::max(entry.uvMax.x, entry.uvMax.y), 1);
    }
    EXPECT_NE(atlas.GetTexture(), first);
}

} // namespace
} // namespace lk
