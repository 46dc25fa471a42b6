/*
 * Builds small node trees on a test canvas and checks the search, layout, fade and text helpers on
 * them. Where breadth-first and depth-first order lead to different nodes, the tree is shaped so
 * that the result tells which one was used. Fades and counting texts are driven by stepping frames
 * and then read from the components.
 */
#include "core/extensions/SceneExtensions.h"

#include "core/extensions/CustomArrays.h"
#include "core/extensions/UiExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CanvasFixture.h"

namespace lk {
namespace {

using namespace EngineExtensions;
using namespace ExtendMethods;
using namespace Extension;

class SceneExtensions : public CanvasFixture {
protected:
    // Passing true creates the missing nodes of the path and reuses existing ones, so Make("A")
    // after Make("A/B/Key") returns the same A.
    Ref<Node> Make(std::string_view path)
    {
        Ref<Node> node;
        EXPECT_TRUE(GetChild(m_Root, path, true, node));
        return node;
    }
};

TEST_F(SceneExtensions, SearchesGoBreadthFirstOrDepthFirstAsNamed)
{
    const Ref<Node> deep = Make("A/B/Key");
    const Ref<Node> shallow = Make("C/Key");
    const Ref<Image> image = deep->AddComponent<Image>();
    const Ref<Image> above = Make("A")->AddComponent<Image>();
    // With A inactive, finding the deeper Key also proves that the searches visit inactive nodes.
    EXPECT_EQ(SetActiveTry(above, false), above);

    EXPECT_EQ(FindChild_ByName(m_Root, "Key"), shallow);
    EXPECT_EQ(FindChild_ByName(m_Root, "Canvas"), m_Root);
    EXPECT_EQ(FindChildGameObjectByName(m_Root, "Key"), deep);
    EXPECT_EQ(GetChildByName(m_Root, "Key", true, false), shallow);
    EXPECT_EQ(FindComponent_DFS<Image>(m_Root, "Key"), image);
    EXPECT_EQ(FindComponentsInChildren<Image>(m_Root, true, true), (std::vector{image, above}));
    // The search settles on the first node named Key, which has no Image, and reports that instead
    // of going on to the deeper one.
    ExpectError("Component is null, type = Image");
    EXPECT_FALSE(FindComponent_BFS<Image>(m_Root, "Key"));
    EXPECT_EQ(GetFullPath(deep, true), "Canvas/A/B/Key/");
    EXPECT_EQ(GetFullPath_(deep), "Canvas/A/B");

    std::string visited;
    ForeachAllSub(m_Root, [&](Ref<Node> node) {
        visited += node->Name();
        return true;
    });
    EXPECT_EQ(visited, "ABKey");

    RemoveAllChild(m_Root, shallow->Parent(), true);
    EXPECT_FALSE(deep);
    EXPECT_TRUE(shallow);
}

TEST_F(SceneExtensions, WorldRectanglesIgnoreThePivot)
{
    const Ref<Image> a = Add("A", {0, 0}, {100, 100});
    const Ref<Image> b = Add("B", {90, 0}, {100, 100});
    b->GetNode().SetPivot({0, 0});
    EXPECT_TRUE(Overlaps(a, b));
    // Each rectangle is 100 wide and taken as centred on its position: at 90, B covers 40 to 140
    // and meets A, which ends at 50; at 110 it starts at 60.
    SetAnchoredPositionX(b, 110);
    EXPECT_FALSE(Overlaps(a, b));
    EXPECT_TRUE(a->GetNode().WorldBounds().Contains(GetRandomWorldPoint(a)));
}

TEST_F(SceneExtensions, ChildrenMayBeDestroyedWhileTheyAreWalked)
{
    const Ref<Image> above = Make("A")->AddComponent<Image>();
    Make("A/B/Key")->SetTag("Wanted");
    Make("A/C");
    EXPECT_EQ(GetComponentsInParent<Image>(FindChild_ByTag(m_Root, "Wanted")), above);
    // Each call removes a child from the list being walked; skipping one would leave B or C
    // behind.
    ForeachChild(above, [](Ref<Node> child) { child->DestroyNow(); });
    EXPECT_TRUE(above->GetNode().Children().empty());
}

TEST_F(SceneExtensions, FadesCompleteTheOneBeforeAndPreferTheGroup)
{
    const Ref<Image> image = Add("Image", {0, 0}, {10, 10});
    Hide(image, 1s);
    player.Step(5);
    // Finishes the running Hide at once, so alpha is 0 here, before the new fade has moved.
    Show(image, false);
    EXPECT_EQ(image->Alpha(), 0);
    EXPECT_FALSE(image->IsRaycastTarget());
    player.Step(61);
    EXPECT_EQ(image->Alpha(), 1);

    const Ref<CanvasGroup> group = GetOrAddComponent<CanvasGroup>(image);
    Hide(image, 100ms);
    player.Step(7);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(image->Alpha(), 1);
    Visiable(image);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(SceneExtensions, TextsCountAndTick)
{
    const Ref<Text> text = Add<Text>("Text", {0, 0}, {100, 40});
    text->SetText("as it was");
    TweenTextNumber(text, "5", "5", 1s).Complete();
    EXPECT_EQ(text->GetText(), "as it was");
    TweenTextBigNumber(text, 1500, "1.0K", "2.5K", 1s);
    // About half of the second has passed. A linear count would show roughly 1.75K; 2.1K means
    // that it runs faster at first.
    player.Step(30);
    EXPECT_EQ(text->GetText(), "2.1K");
    // Otherwise the first count could go on writing to the same text.
    tween::Kill(text);
    TweenTextBigNumber(text, 500, "1.0K", "2.5K", 1s).Complete();
    EXPECT_EQ(text->GetText(), "2K");
    PasswordRight(text);
    player.Step(31);
    EXPECT_EQ(text->GetText(), "✓");
}

TEST_F(SceneExtensions, ArrayRowsAreCheckedAndCloned)
{
    CustomArrayss table;
    table.m_CustomArrays.emplace_back().CustomArray();
    CustomArrayss copy;
    CopyValue(copy, table, CloneMap());
    EXPECT_EQ(copy[0][3], 0);
    EXPECT_THROW(copy[0][4], std::out_of_range);
}

} // namespace
} // namespace lk
