#pragma once

#include "bot/TempFolder.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace lk {

// Packs a content folder that the test writes itself.
class PackFixture : public testing::Test {
protected:
    PackFixture();
    ~PackFixture() override;

    void Write(const std::filesystem::path& file, std::string_view text) const;

    // The packer's complaints, a line each, with paths from the content folder.
    std::string Pack() const;

    std::filesystem::path BundleFile(std::string_view name) const;
    std::shared_ptr<Bundle> Open(std::string_view name) const { return Bundle::FromFile(BundleFile(name)); }

    // Writes the scene room/Room.yaml, packs, and makes a copy of it. Throws if the packer complains.
    Ref<Node> Build(std::string_view scene) const;

    TempFolder m_Folder;
};

} // namespace lk
