/*
 * Plays the M9Widgets scene as a user would, by presses, drags and waits on the player's clock,
 * and checks what each widget then shows. Each widget case starts that scene through PlayIn and
 * reads the result from nodes found by name, so the order of input, waiting and reading is part of
 * the check. The last case needs no scene: it builds a canvas by hand and feeds screen sizes to
 * the adapter.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "support/EngineTest.h"
#include "support/RoomTest.h"
#include "ui/ScreenAdapter.h"
#include "ui/effects/PlayFrameBySprites.h"
#include "ui/widgets/MyBMFontNumber.h"
#include "ui/widgets/RepeatButton.h"

namespace lk {

namespace {

using WidgetsTest = RoomTest;
using ScreenAdapterTest = EngineTest;

// Each frame is known by the last character of its sprite's name, so "12321" reads as frames 1, 2,
// 3, 2, 1. The node going inactive marks the end of the run.
TEST_F(WidgetsTest, FlipbooksShowTheirFramesAndEnd)
{
    PlayIn("M9Widgets", [](Player& player) {
        for (const auto& [name, expected] : {std::pair{"Forward", "123123"}, {"PingPong", "12321"}, {"Single", "33"}}) {
            const auto image = FindIn<Image>(player, name);
            image->GetComponent<PlayFrameBySprites>()->Play();
            std::string frames;
            // The first sample comes 120 ms in and the others 250 ms apart, so that they fall
            // inside a frame and not on its edge. The cap of ten samples lets a flipbook that does
            // not end fail the comparison instead of looping for good; the longest expected run
            // has six.
            for (player.Wait(120ms); image->GetNode().IsActive() && frames.size() < 10; player.Wait(250ms))
                frames += image->GetSprite()->name.back();
            EXPECT_EQ(frames, expected);
        }
    });
}

TEST_F(WidgetsTest, AHeldButtonRepeatsOrFiresOnce)
{
    PlayIn("M9Widgets", [](Player& player) {
        const auto button = FindIn<RepeatButton>(player, "Hold");
        int fired = 0;
        button->onPress.Add(Unowned([&fired] { ++fired; }));
        // One full press: the second after the release lets late calls be counted too, and the
        // exchange sets the counter back to zero for the next hold.
        const auto hold = [&](Seconds time) {
            player.Press(player.SpotOn(button));
            player.Wait(time);
            player.Release();
            player.Wait(1s);
            return std::exchange(fired, 0);
        };
        EXPECT_EQ(hold(900ms), 0);
        // The bounds are 27 and 33 calls. Thirty frames of 1/60 s make half a second, which fits
        // one call a frame once a first second has passed.
        EXPECT_NEAR(hold(1500ms), 30, 3);
        button->invokeOnce = true;
        EXPECT_EQ(hold(1500ms), 1);
        // The second hold shows that a release arms the button again, so that firing once means
        // once for each press.
        EXPECT_EQ(hold(1500ms), 1);

        // The finger stays down between the two checks: the coin must come with the release, not
        // with the press.
        player.Press(player.SpotOn(player.Find("Pedal")));
        EXPECT_TRUE(Player::FindAll("Coin").empty());
        player.Release();
        EXPECT_FALSE(Player::FindAll("Coin").empty());
    });
}

TEST_F(WidgetsTest, TheMagnifierKeepsItsGripAndStaysOnItsPicture)
{
    PlayIn("M9Widgets", [](Player& player) {
        const Ref<Node> lens = player.Find("Magnifier");
        // Takes the lens 30 units beside its touch spot, so that a lens that jumped to centre
        // itself under the finger would end up about 30 units off, beyond the tolerance of 12.
        const Vec2 grip = player.SpotOn(lens) + Vec2(30, 0);
        player.Drag(grip, grip + Vec2(60, 40));
        EXPECT_NEAR(lens->AnchoredPosition().x, 55, 12);
        // The drag also went 40 units up, and none of that may reach the lens, which slides along
        // its row only.
        EXPECT_EQ(lens->AnchoredPosition().y, 0);

        // Drags far past the left end, where the lens has to stop at an exact place.
        player.Drag(player.SpotOn(lens), {0, 400});
        EXPECT_EQ(lens->AnchoredPosition(), Vec2(-115, 0));
        // The large picture moves against the lens and twice as far: -115 times -2 is 230.
        EXPECT_EQ(player.Find("Large")->AnchoredPosition(), Vec2(230, 0));
    });
}

TEST_F(WidgetsTest, TextsAndDigitsShowWhatTheyAreGiven)
{
    PlayIn("M9Widgets", [](Player& player) {
        const auto counter = FindIn<MyBMFontNumber>(player, "Counter");
        // Joins the sprite names of the tens and the units, in that order, since each digit is
        // drawn as a picture.
        const auto digits = [&](int number) {
            counter->SetNumber(number);
            return FindIn<Image>(player, "Digit1")->GetSprite()->name
                   + FindIn<Image>(player, "Digit0")->GetSprite()->name;
        };
        EXPECT_EQ(digits(-3), "icon_closeicon_close");
        EXPECT_EQ(digits(123456), "icon_homeicon_home");
        // The tens digit of 507 is 0 and shows icon_close, the units digit 7 shows icon_lock. By
        // the same picture, -3 above reads as two zeros.
        EXPECT_EQ(digits(507), "icon_closeicon_lock");
        player.Wait(3s);
        // The finger is held down while the snapshot is taken, so the picture has the pressed
        // look; releasing first would lose it.
        player.Press(player.SpotOn(player.Find("Shadowed")));
        Snapshot(player, "widgets");
        player.Release();

        player.Tap("Toaster");
        EXPECT_EQ(FindIn<Text>(player, "ToastText")->GetText(), LanguageMgr::GetText("T9_Note"));
        player.Tap("Reader");
        player.Wait(6s);
        Snapshot(player, "mid-text");
        // The node may well be active still; what is checked is that no finger can reach it.
        EXPECT_FALSE(Player::FindReachable("Haze"));
        player.Tap("CloseMidText");
        EXPECT_FALSE(FindIn<Text>(player, "MidWords")->IsEnabled());

        const auto words = FindIn<Text>(player, "Words");
        LanguageMgr::SetLanguage(LanguageMgr::kJapanese);
        // A change of language leaves a text that is already showing as it was. It takes the new
        // words when it is switched on again, hence the two SetActive calls below.
        EXPECT_EQ(words->GetText(), "Not yet.");
        words->SetActive(false);
        words->SetActive(true);
        EXPECT_EQ(words->GetText(), "まだだめだ。");

        LanguageMgr::SetLanguage(7);
        EXPECT_EQ(LanguageMgr::GetLanguageTextEscape("T9_Spaced"), "A\u3000B");
        // A key without an entry comes back as its own text.
        EXPECT_EQ(LanguageMgr::GetText("NoSuchText"), "NoSuchText");
    });
}

// Each row sets a screen size, adapts, and then reads the static results, which the next row
// overwrites.
TEST_F(ScreenAdapterTest, TheReferenceAreaAlwaysFits)
{
    const Ref<Node> canvas = Node::Create("Canvas");
    const auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1136, 640});
    const auto adapter = canvas->AddComponent<ScreenAdaptCtrl>();

    // The reference is 1136 by 640, a ratio of 1.775. At 2340 by 1080 the screen is wider, so the
    // height is matched (1): the canvas is 640 * 2340 / 1080 = 1386.7 wide, and 1386.7 / 1136
    // gives 1.22. At 2048 by 1536 it is narrower, so the width is matched (0) and the scale stays
    // 1.
    const struct {
        Vec2 screen;
        float match;
        float scale;
        bool isPad;
        bool isNotch;
    } screens[]{{{2340, 1080}, 1, 1.22f, false, false},
                {{2048, 1536}, 0, 1, true, false},
                {{1136, 640}, 1, 1, false, false},
                {{1080, 2160}, 0, 1, false, true}};
    for (const auto& [screen, match, scale, isPad, isNotch] : screens) {
        Screen::SetSize(screen);
        adapter->ScreenAdapt();
        EXPECT_EQ(scaler->Match(), match);
        EXPECT_NEAR(ScreenAdaptCtrl::FullScreenScale.x, scale, 0.005);
        EXPECT_EQ(ScreenAdaptCtrl::IsPad, isPad);
        EXPECT_EQ(ScreenAdaptCtrl::IsNotch(), isNotch);
    }
}

} // namespace

} // namespace lk
