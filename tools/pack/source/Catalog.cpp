/*
 * Walks content folders and records each source file with its kind, bundle and name prefix. A
 * Folder carries the bundle settings down the tree: Enter copies those of the parent and adjusts
 * them for the child, so siblings do not affect each other. A file that fits no kind is reported,
 * and the scan goes on.
 */
#include "pack/source/Catalog.h"

#include "core/extensions/TextExtensions.h"
#include "engine/assets/BundleFormat.h"
#include "pack/Files.h"
#include "pack/Tables.h"
#include "pack/source/Value.h"

namespace lk::pack {

namespace fs = std::filesystem;

namespace {

std::optional<SourceFile::Kind> KindOf(const fs::path& file)
{
    using enum SourceFile::Kind;
    const std::string name = file.filename().string();
    // Tables are tested first. After that the ending alone makes a sounds file, so
    // "door_sounds.yaml" is one too.
    if (name.ends_with(".yaml"))
        return IsTableSource(file) ? Tables : name.ends_with("sounds.yaml") ? Sounds : Scene;
    if (name.ends_with(".svg"))
        return name == "defs.svg" ? PictureDefs : Picture;
    if (name.ends_with(".json") || name.ends_with(".txt"))
        return Text;
    return std::nullopt;
}

} // namespace

struct Catalog::Folder {
    fs::path path;
    bool isBorrowed = false;
    std::string bundle;
    bool isBundleInherited = false;
    std::string prefix;

    Folder Enter(const fs::path& child) const
    {
        Folder folder = *this;
        folder.path = child;
        const std::string name = child.filename().string();
        if (name == "templates" || name == "art" || name == "settings") {
            folder.bundle = folder.prefix = "";
            folder.isBundleInherited = true;
        } else if (fs::exists(child / "bundle.txt")) {
            const auto words = Split(ReadFile(child / "bundle.txt"), " \r\n");
            // Only the first word counts, and a file without words means no bundle. Subfolders
            // then keep this choice instead of taking their own names.
            folder.bundle = words.empty() ? "" : ToLower(words.front());
            folder.prefix = "";
            folder.isBundleInherited = true;
        } else if (bundle == BundleFormat::kResourcesFile) {
            folder.prefix += name + '/';
        } else if (!isBundleInherited) {
            // Each level renames the bundle, so the innermost folder wins: with no other rule in
            // play, a file in Rooms/Hall goes to "hall".
            folder.bundle = ToLower(name);
        }
        return folder;
    }
};

void Catalog::AddFolder(const fs::path& root, bool isBorrowed, Errors& errors)
{
    // A root that is not a directory is skipped without an error.
    if (fs::is_directory(root))
        Scan({.path = fs::canonical(root), .isBorrowed = isBorrowed}, errors);
}

void Catalog::Scan(const Folder& folder, Errors& errors)
{
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder.path), {});
    // A directory iterator promises no order; sorting makes the order of `m_Files` repeatable.
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.') || name.ends_with('~') || name.ends_with(".md") || name == "bundle.txt")
            continue;
        if (entry.is_directory())
            Scan(folder.Enter(entry.path()), errors);
        else if (const auto kind = KindOf(entry.path()))
            m_Files.push_back({*kind, entry.path(), folder.bundle, folder.prefix, folder.isBorrowed});
        else
            errors.Add(ContentError({&entry.path()}, "not a .yaml, .svg, .json or .txt file").what());
    }
}

// The pointers stay valid when more folders are added, since push_back on a deque does not move
// its elements.
std::vector<const SourceFile*> Catalog::Files(SourceFile::Kind kind) const
{
    std::vector<const SourceFile*> files;
    for (const SourceFile& file : m_Files)
        if (file.kind == kind)
            files.push_back(&file);
    return files;
}

} // namespace lk::pack
