#pragma once

#include "engine/render/Bitmap.h"

namespace lk {

// A folder of numbered screenshots, no two of them alike.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    // Saves the picture unless one that looks the same is there already.
    void Add(const Bitmap& picture, std::string_view caption);

private:
    std::filesystem::path m_Folder;
    // Of each picture, the mean brightness of its tiles.
    std::vector<std::vector<int>> m_Thumbnails;
};

} // namespace lk
