/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lk {

// A new, empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the unique ending over the X's in place, so it needs a string that can be
        // changed.
        std::string pattern = std::filesystem::temp_directory_path() / "latchkey-XXXXXX";
        m_Path = mkdtemp(pattern.data());
    }

    ~TempFolder()
    {
        // With an error code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace lk
