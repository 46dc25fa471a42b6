#pragma once

#include "services/android/UserFile.h"

namespace lk {

// The archive plug-in on a desktop: the zip files lie in "archives", beside the persistent-data folder.
// A path that names anything else is refused with an exception.
class ArchiveFolder : public UserFile {
public:
    void init(const std::string&) override {}
    bool CheckPermissions() override;
    // By name.
    std::string GetArchivList() override;
    // Replaces an archive of the same name.
    void BakArchiv(const std::string& zipPath) override;
    void DelArchiv(const std::string& fullPath) override;
    // An archive can be read where it lies, so this only makes sure that it is there.
    void RecoverArchiv(const std::string& fullPath) override;
};

} // namespace lk
