/*
 * Resolves a name or a pattern to definitions, as seen from the file it is written in. Find
 * answers from a cache and calls Search on a miss. Search and Expand both filter `m_ByName` with
 * LiesIn and let KeepNearest drop all but the closest; Search insists on a single one, while
 * Expand returns the names of however many remain.
 */
#include "pack/source/NameIndex.h"

#include <cstring>

namespace lk::pack {

namespace {

// The folder that a definition counts as lying in: `templates` and `art` stand for the folder that holds them.
std::string Home(const Definition& definition)
{
    const std::string& path = definition.file->path.native();
    size_t end = path.rfind('/');
    // "/c/hall/art/doors/red.svg" counts as lying in "/c/hall/". A folder that does not occur
    // gives npos, which min passes over.
    for (const char* shared : {"/templates/", "/art/"})
        end = std::min(end, path.rfind(shared));
    return path.substr(0, end + 1);
}

// Higher is nearer: the same file, then more folders in common, then fewer folders to go down, then fewer to name.
auto Nearness(const Definition& definition, const std::filesystem::path& from)
{
    const std::string home = Home(definition);
    // For the home "/c/rooms/hall/" and a file in "/c/rooms/harbour/" the texts part after "ha": 3
    // slashes in common, 1 folder to go down. Counting slashes keeps the half-matched name out.
    const auto parting = std::ranges::mismatch(home, from.native()).in1;
    return std::tuple(definition.file->path.native() == from.native(), std::count(home.begin(), parting, '/'),
                      -std::count(parting, home.end(), '/'), -std::ranges::count(definition.file->path.native(), '/'));
}

void KeepNearest(std::vector<const Definition*>& definitions, const std::filesystem::path& from)
{
    if (definitions.size() < 2)
        return;
    const auto nearness = [&](const Definition* definition) { return Nearness(*definition, from); };
    const auto best = nearness(*std::ranges::max_element(definitions, {}, nearness));
    // Ties all stay: Search reports them as ambiguous, and Expand lists them.
    std::erase_if(definitions, [&](const Definition* definition) { return nearness(definition) != best; });
}

bool LiesIn(const Definition& definition, const std::string& folders)
{
    const std::filesystem::path& path = definition.file->path;
    // The '/' in front makes only whole folder names match, so "hall/" does not fit "bighall/".
    // The file's stem counts as a folder too: "hall/door" can find a `door` defined in hall.yaml.
    return folders.empty() || (path.parent_path().native() + '/').ends_with('/' + folders)
           || ((path.parent_path() / path.stem()).native() + '/').ends_with('/' + folders);
}

std::pair<std::string, std::string> FoldersAndName(const std::string& text)
{
    const size_t start = text.rfind('/') + 1;
    return {text.substr(0, start), text.substr(start)};
}

} // namespace

const Definition& NameIndex::Find(const Value& name) const
{
    std::scoped_lock lock(m_Mutex);
    // The file is part of the key, since the same text can mean another definition elsewhere. If
    // Search throws, the entry stays null and the next call searches again.
    const Definition*& found = m_FoundFrom[name.where.file][name.Text()];
    if (!found)
        found = &Search(name);
    return *found;
}

const Definition& NameIndex::Search(const Value& name) const
{
    const auto [folders, bare] = FoldersAndName(name.text);
    std::vector<const Definition*> found;
    for (auto [it, end] = m_ByName.equal_range(bare); it != end; ++it)
        if (LiesIn(*it->second, folders))
            found.push_back(it->second);
    if (found.empty())
        throw ContentError(name.where, "unknown {} '{}'", m_Noun, name.text);

    KeepNearest(found, *name.where.file);
    if (found.size() > 1)
        throw ContentError(name.where, "the {} '{}' could be that of {} or of {}; put its folder in front", m_Noun,
                           name.text, found[0]->file->path.string(), found[1]->file->path.string());
    return *found.front();
}

std::vector<Value> NameIndex::Expand(const Value& pattern) const
{
    const auto [folders, bare] = FoldersAndName(pattern.Text());
    const std::string start = bare.substr(0, bare.find('*'));
    std::vector<const Definition*> found;
    // Names that share a beginning lie together in the index, so for "door_*" the walk starts at
    // "door_" and ends at the first name without it.
    for (auto it = m_ByName.lower_bound(start); it != m_ByName.end() && it->first.starts_with(start); ++it)
        if (MatchesPattern(bare, it->first) && LiesIn(*it->second, folders))
            found.push_back(it->second);
    if (found.empty())
        throw ContentError(pattern.where, "no {} fits '{}'", m_Noun, pattern.text);

    // Only the nearest folder counts, so that a new picture elsewhere cannot slip into the list.
    KeepNearest(found, *pattern.where.file);
    std::vector<Value> names;
    for (const Definition* definition : found)
        names.push_back(Value::Scalar(folders + definition->name, pattern.where));
    // Runs of digits compare as numbers: door2 comes before door10.
    std::ranges::sort(names, [](auto& a, auto& b) { return strverscmp(a.text.c_str(), b.text.c_str()) < 0; });
    return names;
}

} // namespace lk::pack
