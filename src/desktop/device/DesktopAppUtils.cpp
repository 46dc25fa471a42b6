/*
 * Answers the game's calls to the utility plug-in with desktop means: settings, SDL, the data
 * folder and SystemDialog. Dialogs answer later, through a native message to one receiver. The
 * progress dialog and the latest alert are remembered between calls, so that one can be reused and
 * closed and the other silenced. Restarting is an ordinary quit with a new run hooked to its end.
 */
#include "desktop/device/DesktopAppUtils.h"

#include "core/extensions/TextExtensions.h"
#include "desktop/device/DeviceId.h"
#include "desktop/device/SystemDialog.h"
#include "desktop/reports/LocalCrashReports.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/android/NativeMessage.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>

namespace lk {

namespace {

constexpr const char* kReceiver = "Z_SDK";
constexpr std::uintmax_t kMegabyte = 1024 * 1024;

// Replaces the ending process with a new run of the same command.
void RunAgain()
{
    // Each argument in this file ends with a null byte, so reading up to '\0' keeps arguments that
    // contain spaces in one piece.
    std::vector<std::string> words;
    std::ifstream commandLine("/proc/self/cmdline");
    for (std::string word; std::getline(commandLine, word, '\0');)
        words.push_back(word);

    // These pointers lead into the strings of words, which must not change until execv has read
    // them. execv finds the end of the list by the null pointer.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // execv drops whatever still sits in the stdio buffers, so they are written out first.
    std::fflush(nullptr);
    // The link leads to the running program whatever the working directory or the first argument.
    // execv returns only when it fails.
    execv("/proc/self/exe", arguments.data());
    std::perror("The game could not be started again");
}

} // namespace

std::string DesktopAppUtils::packageName()
{
    return Settings::GetString("app.packageName");
}

std::string DesktopAppUtils::appVer()
{
    return Settings::GetString("app.version");
}

int DesktopAppUtils::versionCode()
{
    return Settings::GetInt("app.versionCode");
}

void DesktopAppUtils::showProgressDialog(std::string_view title, std::string_view message)
{
    // A second call while the dialog is up only changes its texts.
    if (!m_Loading)
        m_Loading = SystemDialog::OpenLoading();
    m_Loading->SetTexts(title, message);
}

void DesktopAppUtils::hideProgressDialog()
{
    // The member is emptied first, so hiding twice, or without a dialog, does nothing.
    if (const Ref<SystemDialog> dialog = std::exchange(m_Loading, nullptr))
        dialog->Close();
}

void DesktopAppUtils::ShowAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                                std::string_view buttonTwo)
{
    // The game listens only for the latest alert. An earlier one stays to be read, but must not answer in its name.
    if (m_Alert)
        m_Alert->onAnswer = nullptr;
    m_Alert = SystemDialog::OpenAlert(buttonOne, buttonTwo);
    m_Alert->SetTexts(title, message);
    m_Alert->onAnswer = [](int button) { SendNativeMessage(kReceiver, "AlertCallBack", std::to_string(button)); };
}

void DesktopAppUtils::ShowPrivacyDialog(std::string_view title, std::string_view content, std::string_view protocol,
                                        std::string_view button)
{
    // This dialog is not kept in m_Alert, so a later ShowAlert leaves its answer alone. The empty
    // second caption hides the second button.
    const Ref<SystemDialog> dialog = SystemDialog::OpenAlert(button, {});
    // Trimming removes the line break that is left over when the content or the protocol is empty.
    dialog->SetTexts(title, Trim(fmt::format("{}\n{}", content, protocol)));
    dialog->onAnswer = [] { SendNativeMessage(kReceiver, "PrivacyCall", {}); };
}

void DesktopAppUtils::ShowWeb(std::string_view url)
{
    Device::OpenURL(url);
}

std::string DesktopAppUtils::GetUUID()
{
    std::string uuid = DeviceId();
    // The positions count the dashes already put in, so they must rise. The 32 digits become
    // groups of 8, 4, 4, 4 and 12, which makes 36 characters.
    for (const std::size_t dash : {8, 13, 18, 23})
        uuid.insert(dash, "-");
    return uuid;
}

std::string DesktopAppUtils::getAndroidID()
{
    return DeviceId().substr(0, 16);
}

std::string DesktopAppUtils::GetInternalPath()
{
    return Device::DataFolder() / "internal";
}

std::string DesktopAppUtils::getInternalFreeSpace()
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(Device::DataFolder(), error);
    // Whole megabytes, rounded down. On an error the fields of space hold no real size, so the
    // answer is "0".
    return std::to_string(error ? 0 : space.available / kMegabyte);
}

void DesktopAppUtils::CopyTextToClipboard(std::string_view text)
{
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        LogWarning("Nothing was copied: {}", SDL_GetError());
}

void DesktopAppUtils::InitSelfCrash()
{
    LocalCrashReports::CatchFatalSignals();
}

void DesktopAppUtils::TestCrash()
{
    // Raises SIGABRT, one of the signals that InitSelfCrash sets a handler for.
    std::abort();
}

void DesktopAppUtils::exitGame()
{
    Frame::RequestQuit();
}

void DesktopAppUtils::reStart()
{
    // The exit handler runs when the process exits normally, so the new run starts only after this
    // one has wound up.
    std::atexit(RunAgain);
    exitGame();
}

} // namespace lk
