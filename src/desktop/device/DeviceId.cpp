/*
 * Takes the device id from a file in the data folder, or draws a new one and stores it there. The
 * first call settles the id for the rest of the run, even if it could not be stored.
 */
#include "desktop/device/DeviceId.h"

#include "core/crypto/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

namespace lk {

namespace {

constexpr std::size_t kDigits = 32;

std::string ReadOrDraw()
{
    const std::filesystem::path file = Device::DataFolder() / "device-id";
    // Drawn before the file is tried, so that every failure below has an id to return. Each byte
    // gives two digits, so 16 bytes make 32.
    const std::string drawn = Crypto::ToHex(Crypto::RandomBytes(kDigits / 2));
    try {
        if (const auto stored = ReadWholeFile(file)) {
            // Anything after the 32nd digit is ignored, such as a line break at the end.
            const std::string id = stored->substr(0, kDigits);
            if (id.size() == kDigits && id.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
                return id;
            LogWarning("{} is damaged; the device gets a new id", file.string());
        }
        WriteFileAtomically(file, drawn);
    } catch (const std::system_error& error) {
        LogError("The device id cannot be kept: {}", error.what());
    }
    return drawn;
}

} // namespace

const std::string& DeviceId()
{
    static const std::string id = ReadOrDraw();
    return id;
}

} // namespace lk
