#pragma once

#include "pack/Tables.h"
#include "pack/media/Pictures.h"
#include "pack/media/Sounds.h"
#include "pack/scenes/SceneLibrary.h"

namespace lk::pack {

// Everything that the sources define, and so everything that a scene can name.
struct Content {
    Content(const Catalog& sources, Errors& errors);

    const Catalog& catalog;
    Pictures pictures;
    Sounds sounds;
    SceneLibrary scenes;
    std::deque<Definition> texts;
    NameIndex textNames{"text file"};
    CompiledTables tables;
};

} // namespace lk::pack
