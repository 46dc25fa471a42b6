#pragma once

namespace lk {

// Plays the phone: installs a body for every plug-in that has none yet, opens links, and reads as offline while the
// settings name no host. Call it once the settings and the data folder are chosen.
void InstallDesktop();

} // namespace lk
