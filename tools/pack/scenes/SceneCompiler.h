#pragma once

#include "pack/scenes/SourceReader.h"

namespace lk::pack {

// Checks an expanded scene against the game's classes and gives its packed form. Mistakes go to `context.report`.
// It makes real nodes, so it runs on the main thread.
std::string CompileScene(SceneNode& root, SourceReader::Context context);

} // namespace lk::pack
