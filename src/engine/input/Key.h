#pragma once

namespace lk {

// The keys that the game and its text fields listen to. Back is Escape on a keyboard.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, Period, Comma, Slash, M, Count };

} // namespace lk
