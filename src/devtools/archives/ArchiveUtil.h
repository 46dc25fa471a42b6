#pragma once

#include <string>
#include <vector>

namespace lk {

class UserFile;

// Zips the whole persistent-data folder and puts it back. The Android archive plug-in keeps the zips; on any other
// platform nothing is kept. One backup or restore runs at a time, and another is refused meanwhile.
namespace ArchiveUtil {

// Initialised at the first call.
UserFile& GetClass();

bool CheckPermissions();
// Full paths.
std::vector<std::string> GetArchivList();

// Without a name, the archive is named for the time.
void BakArchiv(const std::string& name);
void DelArchiv(const std::string& fullPath);
// Nothing is saved from now on, and the game quits once the archive is unpacked. If that fails, saving goes on.
void RecoverArchiv(const std::string& fullPath);

} // namespace ArchiveUtil

} // namespace lk
