/*
 * Loads the scene files and lists the scenes they define. The constructor parses in parallel, then
 * AddFile goes through the files one after another and AddScene records each scene with its scope
 * and bundle. The records point into the stored roots and scopes, which therefore have to stay
 * where they are.
 */
#include "pack/scenes/SceneLibrary.h"

#include "core/extensions/TextExtensions.h"
#include "pack/Parallel.h"
#include "pack/source/Repeat.h"

namespace lk::pack {

SceneLibrary::SceneLibrary(const Catalog& catalog, Errors& errors)
{
    const std::vector<const SourceFile*> files = catalog.Files(SourceFile::Kind::Scene);
    // Makes the entries beforehand so that the parallel loads assign to separate values and do not
    // change the map itself.
    for (const SourceFile* file : files)
        m_Roots[&file->path] = Value::Empty(Value::Kind::Map, {&file->path});
    ForEachInParallel(files, errors,
                      [&](const SourceFile* file) { m_Roots.at(&file->path) = Value::Load(file->path); });
    for (const SourceFile* file : files)
        errors.Catch([&] { AddFile(*file, m_Roots.at(&file->path)); });
}

const Value* SceneLibrary::FindLocalTemplate(const Value& name) const
{
    // The map is keyed by the address of the path, so the value must carry the catalog's own path
    // pointer, not an equal path.
    const Value* templates = m_Roots.at(name.where.file).Find("templates");
    return templates ? templates->Find(name.Text()) : nullptr;
}

void SceneLibrary::AddFile(const SourceFile& file, const Value& root)
{
    // A deque keeps this reference, and the pointers in SceneSource, good while more scopes are
    // added.
    Scope& constants = m_Scopes.emplace_back();
    const Value* scenes = root.Find("scenes");
    if (!scenes)
        return AddScene(file, file.Stem(), root, constants);

    root.AllowOnly({"scenes", "templates", "params", "bundle"});
    if (const Value* params = root.Find("params"))
        for (const Value& param : params->Members())
            constants.Set(param.key, constants.Evaluate(param));
    for (const Value& scene : scenes->Members()) {
        if (const Value* repeat = scene.Find("repeat")) {
            for (const RepeatStep& step : Unroll(*repeat, constants))
                if (step.scope.Admits(scene))
                    AddScene(file, step.NameFor(scene), scene, m_Scopes.emplace_back(step.scope));
        } else {
            AddScene(file, scene.key, scene, constants);
        }
    }
}

void SceneLibrary::AddScene(const SourceFile& file, std::string name, const Value& root, const Scope& scope)
{
    // The scene's own bundle beats the file's, and the catalog's is used if neither is written.
    const Value* named = root.Find("bundle") ? root.Find("bundle") : m_Roots.at(&file.path).Find("bundle");
    std::string bundle = named ? ToLower(scope.Evaluate(*named).Text()) : file.bundle;
    m_Names.Add(
        m_Scenes.emplace_back(SceneSource{{std::move(name), &file, root.keyWhere}, &root, &scope, std::move(bundle)}));
}

} // namespace lk::pack
