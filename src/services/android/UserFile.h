#pragma once

#include <string>

namespace lk {

// The archive plug-in "com.zentor.archive.UserFile": it keeps zipped saves outside the persistent-data folder.
class UserFile {
public:
    virtual ~UserFile() = default;

    virtual void init(const std::string& configuration) = 0;
    virtual bool CheckPermissions() = 0;
    // Full paths, separated by commas.
    virtual std::string GetArchivList() = 0;
    // Takes the zip file over.
    virtual void BakArchiv(const std::string& zipPath) = 0;
    virtual void DelArchiv(const std::string& fullPath) = 0;
    // Afterwards the archive can be read at that path.
    virtual void RecoverArchiv(const std::string& fullPath) = 0;
};

} // namespace lk
