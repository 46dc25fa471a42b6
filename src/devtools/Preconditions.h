#pragma once

// The menu can be opened at any moment, so each of its actions first asks for what it works on. Where the answer is
// no, the log says why.
namespace lk::Zentor::Develope {

// The start-up is over: the tables, the settings and the window layers are there.
bool RequireGame();

// A chapter is being played, with its records and the bag, and is not between two rooms.
bool RequireChapter();

// An action that does nothing unless the precondition holds.
template <class Function>
auto Needing(bool (*precondition)(), Function action)
{
    return [=] {
        if (precondition())
            action();
    };
}

} // namespace lk::Zentor::Develope
