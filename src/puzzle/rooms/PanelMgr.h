#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"

#include <string>

namespace lk {

class Node;
class PanelBase;

// Switches rooms. Exactly one is open at a time, and a room is made anew each time it is entered.
class PanelMgr {
public:
    using RoomCallback = Callback<Ref<PanelBase>>;

    static constexpr Seconds kFade = 300ms;

    // A room that cannot be loaded leaves the open one as it is, and calls `failed`.
    static void OpenPanel(const std::string& room, RoomCallback opened = {}, Seconds fade = kFade, Action failed = {});
    // Loads and initialises a room without opening it. Gives none if it cannot be loaded.
    static void GetPanel(const std::string& room, RoomCallback loaded);
    // Puts a loaded room in the place of the open one and lifts the curtain.
    static void DoOpen(Ref<PanelBase> room, Seconds fade, Action opened);
    // Initialises everything at or below the node, active or not, each parent before its children.
    static void PanelInit(Ref<Node> root);
    static void UnloadPanelAB(const std::string& room);

    static Ref<PanelBase> GetOpenedPanelBase();
    // From the request for a room until it is open.
    static bool IsSwitching();

    static inline Ref<PanelBase> openedPanelBase;
};

} // namespace lk
