#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

// Takes the player through the privacy agreement, real-name verification and the minors' check at start-up, and owns
// the overlay in which those and the game's other system popups live. Main thread only.
namespace lk::Authentication_Flow {

bool isAuth();
// Also true for a player without a stored identity number.
bool isNonage();
bool isTapTapInstalled();
bool CheckInit();

// The start-up on Android. A given root becomes the overlay.
void Init(Ref<Node> root, bool requestPermissions, std::string_view tapTapClientID);
// Each step calls `end` when the player may go on, which may be at once.
void ShowPrivacyPop(Action end);
// Quick service offers an identity that came from the cloud.
void ShowAuthenticationPop(Action end, bool quickService);
// Completes the flow at once, and answers true, if the build is exempt from it.
bool IsEn();

// An empty text leaves the tip its own.
void OpenAgeTip(const std::string& text);
void ShowMsg(std::string text);

// The overlay blocks the game behind it. It is made on demand, and goes with its last child.
Ref<Node> RootTransform();
void AddChild(Ref<Node> child);
// Destroys the child.
void RmoveChild(Ref<Node> child);
// Hides the overlay; with `remove`, destroys it and all that is in it.
void DestroyRoot(bool remove);
void DestroyRootIfEmpty();

// Makes a copy of a built-in template in the overlay.
Ref<Node> Open(std::string_view prefab);

template <class Popup>
Ref<Popup> Open(std::string_view prefab)
{
    return Open(prefab)->GetComponent<Popup>();
}

} // namespace lk::Authentication_Flow
