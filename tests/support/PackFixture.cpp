/*
 * Writes content files into a temporary folder, packs them with the real packer and opens the
 * bundles that come out. Write has to come before Pack, and Pack before Open; Build does all three
 * for one scene.
 */
#include "support/PackFixture.h"

#include "app/Classes.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "pack/Packer.h"

namespace lk {

namespace fs = std::filesystem;

PackFixture::PackFixture()
{
    RegisterAllClasses();
}

PackFixture::~PackFixture()
{
    // Runs before the members go, so the temporary folder still exists while the scene shuts down.
    Scene::Shutdown();
}

void PackFixture::Write(const fs::path& file, std::string_view text) const
{
    WriteFileAtomically(m_Folder / "content" / file, text);
}

std::string PackFixture::Pack() const
{
    // The empty last part adds a separator, so cutting this prefix turns
    // ".../content/room/Room.yaml" into "room/Room.yaml".
    const std::string source = m_Folder / "content" / "";
    std::string lines;
    for (const std::string& error :
         pack::Pack({.source = source, .output = m_Folder / "out", .cache = m_Folder / "cache"}))
        lines += error.substr(error.starts_with(source) ? source.size() : 0) + '\n';
    return lines;
}

fs::path PackFixture::BundleFile(std::string_view name) const
{
    return m_Folder / "out" / BundleFormat::kBundleFolder / name;
}

Ref<Node> PackFixture::Build(std::string_view scene) const
{
    Write("room/Room.yaml", scene);
    if (const std::string errors = Pack(); !errors.empty())
        throw std::runtime_error(errors);
    return Open("room")->Load<Prefab>("Room")->Instantiate();
}

} // namespace lk
