#pragma once

#include "bot/Player.h"

#include <array>
#include <set>

namespace lk {

// Quits the game, as a player would, at a chosen moment inside something that has begun: a cut-scene, a dialogue or
// phone thread, a mended item that waits to be taken, or the pop of a gained item. It also keeps account, in a file
// that the runs of one game share, of what each quit cut off, and fails a run in which a cut-off merge or pop has
// not come back by the time that the room first takes touches. Dialogues are judged by the trial: every paragraph
// that a walk reads ("Read ...") must be read in a walk that is cut off too, unless chance chose it ("... by chance").
class QuitSwitch : public Object {
public:
    enum class Kind { Scene, Dialogue, Merge, Pop };

    // Thrown to end the walk where it stands.
    struct Quit {};

    // The quit comes in the `moment`th frame spent inside that kind of thing.
    QuitSwitch(Player& player, std::optional<Kind> kind, int moment, std::optional<std::filesystem::path> owed);
    ~QuitSwitch() override;

    static std::optional<Kind> KindNamed(std::string_view name);
    static std::string_view NameOf(Kind kind);

private:
    struct Begun {
        std::string kind, id;
        auto operator<=>(const Begun&) const = default;
    };

    void OnFrame();
    static std::set<Begun> BegunNow();
    static bool IsIn(Kind kind);
    void NoteReading();
    void CheckComingBack();
    void Save() const;

    std::optional<Kind> m_Kind;
    int m_Moment;
    int m_FramesIn = 0;
    // Frames spent inside each kind, for choosing moments.
    std::array<int, 4> m_FramesInKind{};
    std::optional<std::filesystem::path> m_OwedFile;
    std::set<Begun> m_Owed;
    // What was on screen in the last frame: a paragraph of a dialogue or a thread.
    std::set<std::string> m_OnScreen;
    bool m_HasBeenCalm = false;
    bool m_HasQuit = false;
};

} // namespace lk
