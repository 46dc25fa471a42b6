#include "chapters/early/passage4a/M2P4AFreezerPop.h"

#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "scene/TouchBlock.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr const char* kAfterTheBats = "C2_013";
constexpr float kRestingScale = 0.2f;
constexpr float kFlyingScale = 2;
constexpr float kPassingScale = 10;
constexpr Seconds kGrowTime = 800ms;
constexpr Seconds kFlightTime = 1s;
constexpr Seconds kPassAfter = 600ms;
constexpr Seconds kPassTime = 300ms;
constexpr Seconds kGoneAfter = 200ms;
constexpr Seconds kFadeTime = 100ms;
constexpr Seconds kChatAfter = 1600ms;
// Each bat sets off within this long of the first. In milliseconds, for the draw.
constexpr int kMostLag = 300;

// The bats rest in the freezer's mouth, and fly out to anywhere beyond the pop's edges. Upper bounds are left out.
constexpr int kRestLeft = -140, kRestRight = 200, kRestBottom = -250, kRestTop = -100;
constexpr int kAwayLeft = -400, kAwayRight = 600, kAwayBottom = -600, kAwayTop = 800;

Vec2 Anywhere(int left, int right, int bottom, int top)
{
    return {static_cast<float>(Random::Range(left, right)), static_cast<float>(Random::Range(bottom, top))};
}

} // namespace

void M2P4AFreezerPop::Describe(Class<M2P4AFreezerPop>& c)
{
    c.Field("m_Bugbat", &M2P4AFreezerPop::m_Bugbat);
    c.Method("RunBugbat", &M2P4AFreezerPop::RunBugbat);
    c.Method("BugBatInit", &M2P4AFreezerPop::BugBatInit);
}

void M2P4AFreezerPop::BugBatInit()
{
    for (const Ref<Node>& bat : m_Bugbat) {
        tween::Kill(bat);
        bat->SetLocalScale(Vec3(kRestingScale, kRestingScale, 1));
        bat->SetAnchoredPosition(Anywhere(kRestLeft, kRestRight, kRestBottom, kRestTop));
        if (const Ref<Image> image = bat->GetComponent<Image>()) {
            tween::Kill(image);
            image->SetActive(true);
            Color color = image->GetColor();
            color.a = 1;
            image->SetColor(color);
        }
    }
}

void M2P4AFreezerPop::RunBugbat()
{
    BugBatInit();
    SoundManager::PlayEffect("bats");
    for (const Ref<Node>& bat : m_Bugbat)
        StartRoutine(Fly(bat));
    StartRoutine(Scare());
}

// Nothing can be tapped while the bats are out, nor in the freezer until what follows them has been said.
Routine M2P4AFreezerPop::Scare()
{
    // The lid is saved as lifted before the bats are out, so what she says after them is hers even if the game
    // ends first.
    Window_Chat::OweChat(kAfterTheBats);
    const TouchBlock game(TouchBlock::Layer::Game);
    TouchBlock ui(TouchBlock::Layer::Interface);
    co_await kChatAfter;
    ui.Release();
    co_await Await([this](Action done) {
        Window_Chat::StartChatThen(kAfterTheBats, {this, [done](const ChatEndItem&) { done(); }});
    });
}

Routine M2P4AFreezerPop::Fly(Ref<Node> bat)
{
    co_await std::chrono::milliseconds(Random::Range(0, kMostLag));
    if (!bat)
        co_return;
    bat->SetAsLastSibling();
    tween::Scale(bat, kFlyingScale, kGrowTime);
    if (const Ref<AnimBase> wings = bat->GetComponent<AnimBase>())
        wings->PlayAnim();
    tween::MoveAnchored(bat, Anywhere(kAwayLeft, kAwayRight, kAwayBottom, kAwayTop), kFlightTime).SetEase(Ease::Linear);
    co_await kPassAfter;
    if (!bat)
        co_return;
    tween::Scale(bat, kPassingScale, kPassTime).SetEase(Ease::Linear);
    co_await kGoneAfter;
    if (const Ref<Image> image = bat ? bat->GetComponent<Image>() : Ref<Image>{})
        tween::Fade(image, 0, kFadeTime);
}

} // namespace lk
