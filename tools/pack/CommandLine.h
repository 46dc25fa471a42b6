#pragma once

namespace lk::pack {

// The packer as a program. It knows the game's classes, and any that were registered before the call.
int RunCommandLine(int argc, char** argv);

} // namespace lk::pack
