/*
 * Drives buttons, toggles, sliders, scroll views and text fields with simulated input and checks
 * their state and callbacks. Controls are laid out on the fixture's canvas, where the origin is
 * the centre, and are found by position as with a real finger. Input is queued and takes effect
 * when the player steps.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "support/CanvasFixture.h"

namespace lk {
namespace {

class ControlsTest : public CanvasFixture {
protected:
    template <class T>
    Ref<T> AddControl(Vec2 at)
    {
        return Add("Control", at, {200, 100})->GetNode().template AddComponent<T>();
    }

    // The label is a child of the box and is what Label() returns. Its width of 180 decides how
    // much of a long text is shown.
    Ref<TextField> AddField()
    {
        const Ref<Node> box = Add("Field", {0, 0}, {200, 100});
        Add<Text>("Label", {0, 0}, {180, 60}, box);
        return box->AddComponent<TextField>();
    }

    // Press and release fall into the same step, so a control sees a complete keystroke.
    void Hit(Key key)
    {
        Input::PushKeyDown(key);
        Input::PushKeyUp(key);
        player.Step();
    }
};

TEST_F(ControlsTest, AButtonDimsOnlyWhileTheFingerIsOnIt)
{
    const Ref<Button> button = AddControl<Button>({0, 0});
    Press({0, 0});
    EXPECT_NE(button->Tint(), kWhite);
    Move({300, 0});
    EXPECT_EQ(button->Tint(), kWhite);
    Move({0, 0});
    // Hidden in mid-press, the button is not there for the release, yet it must not come back
    // still dimmed.
    button->SetActive(false);
    Release({0, 0});
    button->SetActive(true);
    EXPECT_EQ(button->Tint(), kWhite);
}

TEST_F(ControlsTest, AGroupThatIsNotInteractableStopsItsControls)
{
    const Ref<Toggle> toggle = AddControl<Toggle>({0, 200});
    const Ref<Slider> slider = AddControl<Slider>({0, 0});
    const auto play = [this](float x) {
        Tap({0, 200});
        Press({0, 0});
        Release({x, 0});
    };

    // The slider is 200 wide around 0, so x = 50 is 150 from its left end, or 0.75.
    play(50);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_NEAR(slider->Value(), 0.75f, 0.001f);

    m_Root->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Had the input got through, the toggle would be off again and the slider at 0.
    play(-300);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_NEAR(slider->Value(), 0.75f, 0.001f);
}

TEST_F(ControlsTest, AScrollViewFollowsFlingsAndStopsAtItsEdges)
{
    const Ref<ScrollView> view = AddControl<ScrollView>({0, 0});
    // The content is 500 high in a view of 100, which leaves 400 to scroll: offset -200 is the
    // top, position 1, and 200 the bottom, position 0.
    view->SetContent(Add("Content", {0, 0}, {200, 500}, view));
    view->SetVerticalPosition(1);
    EXPECT_TRUE(IsNear(view->Content()->AnchoredPosition(), {0, -200}));
    Vec2 reported{};
    view->onValueChanged.Add({view, [&](Vec2 position) { reported = position; }});

    Press({0, 0});
    Move({30, 100});
    // The drag moves the content from -200 to -100, which is position 0.75. Holding still for 60
    // steps uses up the speed, so letting go adds nothing.
    player.Step(60);
    Release({30, 100});
    player.Step(10);
    EXPECT_TRUE(IsNear(reported, {0, 0.75f}, 0.001f)) << "a finger that has come to rest flings nothing";

    // The finger covers 80, from -100 to -20. The fling has to carry the content over the rest and
    // stop exactly at 200.
    Press({0, 0});
    Move({0, 40});
    Release({0, 80});
    player.Step(120);
    EXPECT_TRUE(IsNear(view->Content()->AnchoredPosition(), {0, 200}));

    Input::PushWheel(kMiddle, {0, 1});
    player.Step();
    EXPECT_GT(reported.y, 0.1f);

    // Turning off vertical scrolling stops the finger but not code: the position can still be set,
    // and the drag that follows would otherwise end at 0.25.
    view->SetVertical(false);
    view->SetVerticalPosition(0);
    Press({0, 0});
    Release({0, -100});
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001f);
}

TEST_F(ControlsTest, AFieldEndsItsEditBeforeTheClickThatEndedIt)
{
    const Ref<TextField> field = AddField();
    std::string order;
    field->onEndEdit.Add({field, [&](const std::string& text) { order += text; }});
    AddControl<Button>({0, 200})->onClick.Add({field, [&] { order += " click"; }});

    Tap({0, 0});
    Input::PushText("张x");
    Hit(Key::Backspace);
    Input::PushComposition("san");
    // While a composition is open, Backspace belongs to the input method, so the text already
    // entered stays whole.
    Hit(Key::Backspace);
    EXPECT_EQ(field->Label()->GetText(), "张san");
    // The newline is not entered into the text, as the final string shows. Home then moves the
    // caret to the front for the next input.
    Input::PushText("三\n");
    Hit(Key::Home);
    Input::PushText("<b>");
    Tap({0, 200});
    EXPECT_EQ(order, "<b>张三 click");
    EXPECT_FALSE(Keyboard::TypingArea());
}

TEST_F(ControlsTest, AFieldKeepsItsCaretInSightAndBackToItself)
{
    const Ref<TextField> field = AddField();
    Tap({0, 0});
    // Six characters of 28 fit in the label's 180. With the caret at the end the last six show;
    // once editing stops the first six do.
    Input::PushText("一二三四五六七八九十");
    player.Step();
    EXPECT_EQ(field->Label()->GetText(), "五六七八九十");

    Hit(Key::Back);
    // The Back that ends the edit is used up by the field, so the game does not see it. The next
    // one gets through.
    EXPECT_FALSE(field->IsEditing() || Input::KeyReleased(Key::Back));
    EXPECT_EQ(field->Label()->GetText(), "一二三四五六");
    Hit(Key::Back);
    EXPECT_TRUE(Input::KeyReleased(Key::Back));
}

} // namespace
} // namespace lk
