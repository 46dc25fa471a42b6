#pragma once

#include "devtools/menu/DevPannel.h"

// Places entries in the menu's tree, by paths such as "folder/folder/name".
namespace lk::Zentor::Develope::DevViewMaker {

struct EntryPath {
    std::string folder;
    std::string name;
};

EntryPath SplitPath(std::string_view path);

// Makes the folders that are missing. A segment that names anything but a folder is an error, and is passed over.
void AddContent(std::string_view folder, DevPannel::Entry entry);

} // namespace lk::Zentor::Develope::DevViewMaker
