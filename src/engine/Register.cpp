/*
 * Makes the engine's component classes known to a registry and hooks the engine's own work into
 * the phases of a frame. A class that builds on another registered one names it as the second
 * template argument, and such a base is added before the classes that name it.
 */
#include "engine/Register.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraFilter.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Register.h"
#include "engine/ui/graphics/ShineSweep.h"
#include "engine/ui/layout/Layout.h"

namespace lk {

void RegisterEngine(ClassRegistry& classes)
{
    classes.Add<Camera>();
    classes.Add<ClipPlayer>();
    classes.Add<Animation, ClipPlayer>();
    classes.Add<Animator, ClipPlayer>();
    classes.Add<CameraFilter>();
    classes.Add<ShieldFilter, CameraFilter>();
    classes.Add<GlitchFilter, CameraFilter>();
    classes.Add<GrayFilter, CameraFilter>();
    classes.Add<LightWaterFilter, CameraFilter>();
    classes.Add<ShineSweep>();
    classes.Add<AudioSource>();

    classes.Add<Collider2D>();
    classes.Add<BoxCollider2D, Collider2D>();
    classes.Add<CircleCollider2D, Collider2D>();
    classes.Add<PolygonCollider2D, Collider2D>();
    classes.Add<EdgeCollider2D, Collider2D>();
    classes.Add<Rigidbody2D>();
    RegisterCanvasClasses(classes);

    // Clip players are not hooked here: they advance in their own LateUpdate. Tweens have no such
    // call of their own in this list, so one update in the Animation phase moves them all.
    Frame::On(Frame::Phase::Input, Input::Process);
    Frame::On(Frame::Phase::Layout, SettleLayouts);
    Frame::On(Frame::Phase::Physics, &Physics::Step);
    Frame::On(Frame::Phase::Animation, TweenState::UpdateAll);
}

} // namespace lk
