/*
 * Gives report files their place and limits their size. Append calls Prepare for every record, so
 * a file is checked before each line.
 */
#include "desktop/reports/ReportFile.h"

#include "core/storage/JsonUtil.h"
#include "engine/base/Clock.h"
#include "engine/system/Device.h"

#include <fstream>

namespace lk::ReportFile {

namespace fs = std::filesystem;

fs::path Prepare(std::string_view name)
{
    const fs::path file = Device::DataFolder() / "logs" / name;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // For a missing file file_size returns the largest number, which passes the size test, so the
    // error must be checked after it.
    if (fs::file_size(file, error) >= kMaxBytes && !error)
        fs::rename(file, file.string() + ".old", error);
    return file;
}

void Append(std::string_view name, Json record)
{
    record["time"] = std::chrono::system_clock::to_time_t(Clock::Wall());
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    std::ofstream(Prepare(name), std::ios::app) << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace lk::ReportFile
