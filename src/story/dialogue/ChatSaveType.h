#pragma once

namespace lk {

// Whether a paragraph is recorded as read when its dialogue ends.
enum class ChatSaveType {
    ChatSaveAuto, // as its table row says
    ChatSaveSave,
    ChatSaveNoSave,
};

} // namespace lk
