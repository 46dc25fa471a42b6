/*
 * Checks where layouts put their children and how canvases fit the screen. Nodes are built on the
 * fixture's canvas, and the layout is settled either by RebuildLayout or by a step of the player.
 * Positions are measured from the parent's centre to the child's, which is why many expected
 * values are negative.
 */
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "support/CanvasFixture.h"

namespace lk {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ARowPacksItsActiveChildrenAndLeavesThemAloneInBetween)
{
    const Ref<RowLayout> row = Add<RowLayout>("Row", {0, 0}, {10, 100});
    row->SetSpacing(Vec2(10));
    row->SetPadding({Vec2(5), Vec2(5)});
    row->GetNode().AddComponent<SizeFitter>()->SetFitsWidth(true);
    const Ref<Node> first = Add("First", {7, 7}, {40, 20}, row);
    Add("Hidden", {}, {500, 20}, row)->SetActive(false);
    Add<LayoutElement>("Ignored", {}, {500, 20}, row)->SetIgnored(true);
    const Ref<Node> last = Add("Last", {}, {60, 20}, row);

    // The width is 5 + 40 + 10 + 60 + 5 = 120, without the hidden and ignored children. From the
    // left edge at -60 the first centre is at -60 + 5 + 20 = -35 and the last at -60 + 5 + 40 + 10
    // + 30 = 25.
    RebuildLayout(row);
    EXPECT_TRUE(IsNear(row->GetNode().Size(), {120, 100}));
    EXPECT_TRUE(IsNear(first->LocalPosition(), {-35, 0}));
    EXPECT_TRUE(IsNear(last->LocalPosition(), {25, 0}));

    // Moving a child does not bring on a new layout, so code can animate it between layouts.
    // Reordering below does, and the child lands at -60 + 5 + 60 + 10 + 20 = 35.
    first->SetLocalPosition({0, 30, 0});
    player.Step();
    EXPECT_TRUE(IsNear(first->LocalPosition(), {0, 30}));

    last->SetAsFirstSibling();
    player.Step();
    EXPECT_TRUE(IsNear(first->LocalPosition(), {35, 0}));
}

TEST_F(LayoutTest, NestedLayoutsSettleRoundWrappedTextInOneFrame)
{
    const Ref<ColumnLayout> list = Add<ColumnLayout>("List", {0, 0}, {100, 0});
    list->SetChildSize(ChildSize::Stretch, ChildSize::Preferred);
    list->GetNode().AddComponent<SizeFitter>()->SetFitsHeight(true);
    const Ref<ColumnLayout> bubble = Add<ColumnLayout>("Bubble", {}, {}, list);
    bubble->SetChildSize(ChildSize::Preferred, ChildSize::Preferred);
    bubble->SetPadding({Vec2(10), Vec2(10)});
    const Ref<Text> text = Add<Text>("Text", {}, {}, bubble);
    text->SetFontSize(20);
    // The list's 100 less the bubble's padding leaves 80, or four characters of 20 a line, so ten
    // make three lines. The text's height depends on that width, so widths must settle before
    // heights.
    text->SetText("一二三四五六七八九十");
    Add<LayoutElement>("Gap", {}, {}, list)->SetPreferredHeight(30);

    player.Step();
    EXPECT_EQ(text->Layout().visibleLines, 3);
    // The 50 is the bubble's padding of 20 plus the gap of 30.
    EXPECT_TRUE(IsNear(list->GetNode().Size(), {100, text->PreferredHeight() + 50}));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit)
{
    // Cells of 100 with gaps of 10 fill the width exactly at three columns, 3 * 100 + 2 * 10 =
    // 320. The fourth cell therefore starts the second row.
    const Ref<GridLayout> grid = Add<GridLayout>("Grid", {0, 0}, {320, 210});
    grid->SetSpacing(Vec2(10));
    for (int i = 0; i < 5; ++i)
        Add("Cell", {}, {}, grid);
    player.Step();
    EXPECT_TRUE(IsNear(grid->GetNode().Child(2)->LocalPosition(), {110, 55}));
    EXPECT_TRUE(IsNear(grid->GetNode().Child(3)->LocalPosition(), {-110, -55}));
}

TEST_F(LayoutTest, ARootCanvasFillsTheScreenUntilItIsNested)
{
    EXPECT_FLOAT_EQ(m_Root->LocalScale().x, 1 / 568.f);
    Screen::SetSize({1080, 2160});
    // With a match of 0 the width alone sets the scale: 640 units across 1080 pixels make the
    // height 2160 * 640 / 1080 = 1280. The corner at half that size must then map to the corner of
    // the screen.
    m_Root->AddComponent<CanvasScaler>()->SetMatch(0);
    EXPECT_TRUE(IsNear(m_Root->Size(), {640, 1280}));
    EXPECT_TRUE(IsNear(Canvas::Of(m_Root)->WorldToScreen(m_Root->LocalToWorld({320, 640})), {1080, 2160}));

    const Ref<Node> window = Node::Create("Window");
    window->SetSize({100, 50});
    MakeLayer(window);
    // As a root the layer's canvas follows the screen. Once it has a parent it must get back the
    // size it was given, not keep the screen's.
    window->SetParent(m_Root);
    player.Step();
    EXPECT_TRUE(IsNear(window->Size() * window->LocalScale().x, {100, 50}));
}

} // namespace
} // namespace lk
