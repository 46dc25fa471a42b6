#pragma once

namespace lk {

// Connects the hooks through which earlier layers reach later ones.
void ConnectHooks();

// What starts on its own, after the first scene has woken and before it starts.
void RunStartUpHooks();

} // namespace lk
