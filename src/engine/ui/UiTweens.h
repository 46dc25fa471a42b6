#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <string>

namespace lk {

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class Text;

// Whether the characters that are not typed yet show as random ones.
enum class Scramble { No, Yes };

// Tweens of UI components. Their target is the component, not its node.
namespace tween {

// An image, a text or a sprite.
Tween Fade(Ref<Graphic> graphic, float alpha, Seconds duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, Seconds duration);
Tween Tint(Ref<Graphic> graphic, Color color, Seconds duration);
Tween Fill(Ref<Image> image, float amount, Seconds duration);

// Types over what the text shows, character by character. Tags take no time and are never seen half written.
Tween Type(Ref<Text> text, std::string end, Seconds duration, Scramble scramble = Scramble::No);

// To a normalised position.
Tween ScrollX(Ref<ScrollView> view, float position, Seconds duration);
Tween ScrollY(Ref<ScrollView> view, float position, Seconds duration);

} // namespace tween

} // namespace lk
