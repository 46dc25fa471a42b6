#pragma once

#include "pack/source/ContentError.h"

#include <deque>
#include <vector>

namespace lk::pack {

struct SourceFile {
    enum class Kind { Scene, Picture, PictureDefs, Sounds, Tables, Text };

    Kind kind;
    std::filesystem::path path;
    std::string bundle; // empty for templates and shared art
    std::string prefix; // of the names of its assets: built-in resources go by their path
    bool isBorrowed;    // it belongs to another content folder, and is packed only where it is used

    std::string Stem() const { return path.stem().string(); }
};

// Every source file, what it is and which bundle it goes to.
class Catalog {
public:
    void AddFolder(const std::filesystem::path& root, bool isBorrowed, Errors& errors);
    std::vector<const SourceFile*> Files(SourceFile::Kind kind) const;

private:
    struct Folder;
    void Scan(const Folder& folder, Errors& errors);

    std::deque<SourceFile> m_Files;
};

} // namespace lk::pack
