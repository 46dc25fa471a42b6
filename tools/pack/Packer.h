#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace lk::pack {

struct PackOptions {
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path cache;
    std::filesystem::path borrowed; // another content folder whose templates, pictures, sounds and ids may be used
};

// Brings the packed content up to date, leaving out what has a mistake in it. Returns a line for each mistake.
std::set<std::string> Pack(const PackOptions& options);

} // namespace lk::pack
