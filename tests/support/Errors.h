#pragma once

#include <string>

namespace lk {

// Any error line fails the test that is running, unless it holds a text given here beforehand.
// An expected line may come any number of times, but it must come.
void ExpectError(std::string text);

// For a line that may or may not come.
void AllowError(std::string text);

// Fails the test for each expected line that did not come, and forgets them all.
void CheckExpectedErrors();

// Starts watching the log, for the rest of the process.
void WatchErrors();

} // namespace lk
