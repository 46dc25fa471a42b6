#pragma once

#include "pack/Asset.h"

namespace lk::pack {

// Writes a bundle of these assets and of all that they need, unless the file already is that bundle.
void WriteBundle(const std::filesystem::path& file, const std::vector<const Asset*>& listed);

} // namespace lk::pack
