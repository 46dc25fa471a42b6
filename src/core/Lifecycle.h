#pragma once

// What whoever owns the process calls, on the main thread.
namespace lk {

// Once the data folder and the settings are chosen, before the first scene loads.
void StartCore();

// Writes every queued save record.
void FlushOnPause();

// Writes every queued save record and ends the core's threads and requests. Every way out of the game leads here.
void FlushOnQuit();

} // namespace lk
