/*
 * Gathers the definitions in the sources and compiles the tables. Pictures, sounds and scenes are
 * built in the initialiser list, so bundleOf can search the finished scenes when the tables ask
 * where a room's template lies.
 */
#include "pack/Content.h"

namespace lk::pack {

Content::Content(const Catalog& sources, Errors& errors)
    : catalog(sources)
    , pictures(sources, errors)
    , sounds(sources, errors)
    , scenes(sources, errors)
{
    for (const SourceFile* file : sources.Files(SourceFile::Kind::Text))
        textNames.Add(texts.emplace_back(Definition{file->Stem(), file, {&file->path}}));

    std::vector<std::filesystem::path> tableFiles;
    std::vector<std::filesystem::path> lentFiles;
    for (const SourceFile* file : sources.Files(SourceFile::Kind::Tables))
        (file->isBorrowed ? lentFiles : tableFiles).push_back(file->path);
    // Passes over scenes without a bundle. With no match, the room is reported as having no
    // template.
    const auto bundleOf = [this](const std::string& name) -> std::optional<std::string> {
        for (const SceneSource& scene : scenes.All())
            if (scene.name == name && !scene.bundle.empty())
                return scene.bundle;
        return std::nullopt;
    };
    tables = CompileTables(tableFiles, bundleOf, lentFiles);
    for (const TableError& error : tables.errors)
        errors.Add(ContentError({&error.file, error.line}, "{}", error.message).what());
}

} // namespace lk::pack
