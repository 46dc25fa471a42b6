#pragma once

#include "data/assets/requests/AssetRequestBase.h"

namespace lk {

// Reads a bundle that ships with the game: a file of the package or, in an app bundle, of its asset pack.
class AssetRequest_Builtin : public AssetRequestBase {
public:
    // Finds the asset pack of an app-bundle build. It is installed as the folder "pack" among the packed content.
    static Routine LoadGoogleAppBundlePack();

    void LoadAB() override;

private:
    static inline std::optional<std::filesystem::path> playAssetPackRequest;
};

} // namespace lk
