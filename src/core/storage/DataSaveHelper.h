#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The save writer. Records hand over their text after every change; a thread encrypts the newest text of each and
// writes it through KvData every 800 ms. The texts of one frame reach that thread together at the frame's end, so
// it never sees half of a step. Call from the main thread.
namespace lk::DataSaveHelper {

inline constexpr std::chrono::milliseconds kWritePeriod{800};

void Start();
// Stops the writer and drops what it has not written.
void Stop();

// Dropped while the writer is stopped.
void AddDataStr(std::string_view fileName, std::string forSaveData);

// The newest plain text of the record that has not reached its file. Loading must prefer it to the file.
std::optional<std::string> PendingText(std::string_view fileName);

// Writes the text as it is, at once, in place of any queued text of the record.
void WriteNow(std::string_view fileName, std::string_view text);

// Returns when everything handed over so far is written, and the identity record too.
void Flush();
// The same, and the thread ends: for the way out of the game.
void Finish();

// How many frames have handed a text over so far.
int FramesSaved();

// Takes the place of the thread on the web, where there is none.
void Update(float deltaTime);

} // namespace lk::DataSaveHelper
