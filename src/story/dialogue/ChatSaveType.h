#pragma once

namespace lk {

// Whether a paragraph is recorded as read when its dialogue ends.
enum class ChatSaveType {
    ChatSaveAuto, // as its table row says
    ChatSaveSave,
    ChatSaveNoSave,
};

// Whether a dialogue that the end of the game cuts off is said again after the next start. One that a pop begins as
// it opens is left to the pop, which begins it again whenever it opens.
enum class ChatOwing { Owed, LeftToOpener };

} // namespace lk
