/*
 * Reads named assets out of zip archives and shares each one while somebody holds it. Opening an
 * archive turns its index into entries by key, with a second map that leads from listed names to
 * those entries. A request by name becomes a request by key, which first looks for a live asset
 * among those of all bundles and only then builds one. Exceptions on the way end as a log line and
 * an empty result.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/BundleFormat.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ascii.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>

namespace lk {

namespace {

struct Entry {
    AssetKind kind;
    std::string name;
    std::string key;
    // The whole index item, kept for what only some kinds have, such as `pixels` or `length`.
    nlohmann::json details;
};

using NameOfKind = std::pair<AssetKind, std::string>;

// A picture is indexed once, as a Sprite, so a Texture is looked up under that kind. Lower case
// makes names match in any case: Texture "Btn_Map" becomes Sprite "btn_map".
NameOfKind LookupName(AssetKind kind, std::string_view name)
{
    return {kind == AssetKind::Texture ? AssetKind::Sprite : kind, ToLower(name)};
}

// By key, across all bundles: a picture that the packer copied into several of them is still one texture.
std::weak_ptr<void>& AssetInUse(AssetKind kind, const std::string& key)
{
    static std::map<NameOfKind, std::weak_ptr<void>> assets;
    // A first request adds an empty pointer, which tells the caller to build the asset. The kind
    // is the one asked for, so the sprite and the texture of one picture have separate places.
    return assets[{kind, key}];
}

// A file that cannot be opened stays so for the run, and every later request for it would only repeat the line.
void LogFirstFailure(const std::string& name, std::string_view reason)
{
    // Bundles can be opened on background threads, hence the lock around the set.
    static Immortal<std::mutex> mutex;
    static Immortal<std::set<std::string, std::less<>>> reported;
    const std::scoped_lock lock(*mutex);
    if (reported->insert(name).second)
        LogError("Cannot load the bundle '{}': {}", name, reason);
}

template <class Vector>
Vector ToVector(const nlohmann::json& numbers)
{
    Vector vector;
    // Too few numbers make `at` throw, which LoadByKey turns into an error line.
    for (int i = 0; i < Vector::length(); ++i)
        numbers.at(i).get_to(vector[i]);
    return vector;
}

} // namespace

struct Bundle::Contents {
    Contents(std::string bundleName, ZipReader archive)
        : name(std::move(bundleName))
        , zip(std::move(archive))
    {
        // Whatever throws in this loop, be it a missing field, an unknown kind or an unreadable
        // entry, leaves the constructor and is caught in Open. One bad entry therefore keeps the
        // whole bundle from opening.
        for (nlohmann::json& item : nlohmann::json::parse(zip.Read(BundleFormat::kIndex))) {
            const std::string key = item.at("key");
            const bool isListed = item.at("listed");
            const AssetKind kind = ParseAssetKind(item.at("kind").get<std::string>()).value();
            // Refers to the element inside the map. A std::map does not move its elements, so the
            // pointers that `byName` takes stay valid as more are added.
            const Entry& entry = byKey[key] = {kind, item.at("name"), key, item};
            // Unlisted entries can be reached only by key. If two listed names differ only in
            // case, emplace keeps the first.
            if (isListed)
                byName.emplace(LookupName(kind, entry.name), &entry);
            zip.Read(key); // to find damage now, and not in the middle of a scene
        }
    }

    // May throw; LoadByKey catches. shared_from_this needs the bundle to be owned by a shared_ptr
    // already, which Open sees to.
    std::shared_ptr<void> Make(AssetKind kind, const Entry& entry, Bundle& bundle) const
    {
        switch (kind) {
        case AssetKind::Prefab:
            return std::make_shared<Prefab>(entry.name, zip.Read(entry.key), bundle.shared_from_this());
        case AssetKind::Texture:
            // A picture is read from the archive only while it is decoded, off the main thread, and then let go.
            return Texture::FromEncoded(entry.name, ToVector<glm::ivec2>(entry.details.at("pixels")),
                                        [from = bundle.shared_from_this(), key = entry.key] {
                                            // Holds the bundle and a copy of the key, so the entry
                                            // is still there if the decoding comes after the
                                            // caller has let the bundle go.
                                            return from->m_Contents->Bytes(from->m_Contents->byKey.at(key));
                                        });
        case AssetKind::Sprite:
            // Gets the texture through LoadByKey rather than making one, so that it is shared with
            // whoever else uses the picture.
            return MakeSprite(entry,
                              std::static_pointer_cast<Texture>(bundle.LoadByKey(AssetKind::Texture, entry.key)));
        case AssetKind::AudioClip:
            return std::make_shared<AudioClip>(AudioClip{
                entry.name, Bytes(entry), std::chrono::duration<float>(entry.details.at("length").get<float>())});
        case AssetKind::Font:
            // The typeface is the system's and lives as long as the process; the bundle only gives it a name.
            return {bundle.shared_from_this(), &Font::Get()};
        case AssetKind::TextAsset:
            return std::make_shared<TextAsset>(entry.name, zip.Read(entry.key));
        }
        return nullptr;
    }

    static std::shared_ptr<Sprite> MakeSprite(const Entry& entry, std::shared_ptr<Texture> texture)
    {
        // The failure has been logged by LoadByKey already.
        if (!texture)
            return nullptr;
        // The index has left, top, right, bottom, while the fields are filled as left, bottom,
        // right, top. So [1, 2, 3, 4] gives bottom 4 and top 2.
        const auto border = ToVector<glm::vec4>(entry.details.at("border"));
        return std::make_shared<Sprite>(
            Sprite{.name = entry.name,
                   .texture = std::move(texture),
                   .size = ToVector<glm::vec2>(entry.details.at("size")),
                   .border = {.left = border[0], .bottom = border[3], .right = border[2], .top = border[1]}});
    }

    SharedBytes Bytes(const Entry& entry) const { return SharedBytes::Own(zip.Read(entry.key)); }

    // Takes a function rather than an open archive, so that errors in opening the file are caught
    // here too.
    static std::shared_ptr<Bundle> Open(const std::string& name, const std::function<ZipReader()>& openArchive)
    {
        try {
            return std::make_shared<Bundle>(std::make_unique<Contents>(name, openArchive()));
        } catch (const std::exception& error) {
            LogFirstFailure(name, error.what());
            return nullptr;
        }
    }

    std::string name;
    ZipReader zip;
    std::map<std::string, Entry, std::less<>> byKey;
    std::map<NameOfKind, const Entry*> byName;
};

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file)
{
    return Contents::Open(file.filename(), [&] { return ZipReader::FromFile(file); });
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::string bytes)
{
    // The bytes can be moved out because Open calls the function just once.
    return Contents::Open(name, [&] { return ZipReader::FromBytes(std::move(bytes)); });
}

Bundle::Bundle(std::unique_ptr<Contents> contents)
    : m_Contents(std::move(contents))
{
}

// Defined here because unique_ptr needs the complete Contents to destroy it.
Bundle::~Bundle() = default;

const std::string& Bundle::Name() const
{
    return m_Contents->name;
}

std::shared_ptr<void> Bundle::Load(AssetKind kind, std::string_view name)
{
    const auto found = m_Contents->byName.find(LookupName(kind, name));
    return found == m_Contents->byName.end() ? nullptr : LoadByKey(kind, found->second->key);
}

bool Bundle::Contains(AssetKind kind, std::string_view name) const
{
    return m_Contents->byName.contains(LookupName(kind, name));
}

std::vector<std::string> Bundle::Names(AssetKind kind) const
{
    std::vector<std::string> names;
    // Names come in the order of their lower-case forms but are returned as the packer wrote them.
    // Asking for textures gives the same names as asking for sprites.
    for (const auto& [name, entry] : m_Contents->byName)
        if (entry->kind == LookupName(kind, {}).first)
            names.push_back(entry->name);
    return names;
}

// Only reads the bytes: it neither builds a prefab nor touches the table of live assets.
std::optional<Bundle::Packed> Bundle::ReadPrefab(std::string_view name) const
{
    const auto found = m_Contents->byName.find(LookupName(AssetKind::Prefab, name));
    if (found == m_Contents->byName.end())
        return std::nullopt;
    const Entry& entry = *found->second;
    try {
        return Packed{entry.name, m_Contents->zip.Read(entry.key)};
    } catch (const std::exception& error) {
        LogError("Cannot load the {} {} of the bundle '{}': {}", ToString(AssetKind::Prefab), entry.key, Name(),
                 error.what());
        return std::nullopt;
    }
}

std::shared_ptr<void> Bundle::LoadByKey(AssetKind kind, std::string_view key)
{
    try {
        const auto found = m_Contents->byKey.find(key);
        // A missing name is silent in Load, but a missing key is an error, and so is a key of
        // another kind. Throwing sends both to the log line below.
        if (found == m_Contents->byKey.end() || found->second.kind != LookupName(kind, {}).first)
            throw std::runtime_error("there is none");
        // This reference must survive the call to Make, which for a sprite adds its texture to the
        // same map. Insertion into a std::map leaves references intact.
        std::weak_ptr<void>& inUse = AssetInUse(kind, found->first);
        std::shared_ptr<void> asset = inUse.lock();
        // If Make throws or returns null, the place stays empty and the next request tries again.
        if (!asset)
            inUse = asset = m_Contents->Make(kind, found->second, *this);
        return asset;
    } catch (const std::exception& error) {
        LogError("Cannot load the {} {} of the bundle '{}': {}", ToString(kind), key, Name(), error.what());
        return nullptr;
    }
}

} // namespace lk
