/*
 * Lists the prologue's goals in one room as a single line in which each names the goal before it,
 * so only one is ready at a time. No exits are added, since the walk never changes rooms here.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/controls/TextField.h"

namespace lk::stretches {

void Prologue(Route& route)
{
    const std::string room = "M0Room";

    // The walker follows the tutorial's finger by itself. These goals are for when it has been skipped or cut short.
    route.Add({"M0Drawer"}, room, [](Walker& w) {
        if (GameDataMgr::IsPhoneComplete("P0_000"))
            w.Tap("Drawer");
        else
            w.ReadThread("P0_000");
    });
    route.Add({"GetM0_Item1"}, room, {.after = {"M0Drawer"}}, [](Walker& w) { w.Tap("Mouse"); });
    route.Add({"UseM0_Item1"}, room, {.after = {"GetM0_Item1"}}, [](Walker& w) {
        w.Tap("M0Room/Screen");
        w.Use("M0_Item1", "MousePad");
    });

    route.Add({"M0RComputer"}, room, {.after = {"UseM0_Item1"}}, [](Walker& w) {
        w.Tap("M0Room/Screen");
        if (!Walker::IsDone("M0Login"))
            w.Tap("Message");
        w.Tap("ReadCode");
        w.Tap("Form/Code");
        w.player.PressKey(Key::End);
        // End comes first because Backspace deletes leftward from the caret. The length is read
        // once, before the text shrinks, and an empty field skips the loop; without this, text
        // left in the field would be joined to the code.
        for (auto left = w.player.Find("Form/Code")->GetComponent<TextField>()->GetText().size(); left > 0; --left)
            w.player.PressKey(Key::Backspace);
        w.player.Type("480736");
        w.Look("typed");
        w.Tap("Submit");
    });
    route.Add({"M0PlayVideo"}, room, {.after = {"M0RComputer"}}, [](Walker& w) {
        w.Tap("M0Room/Screen");
        w.Tap("Video1");
    });
    route.End(room, {.after = {"M0PlayVideo"}}, [](Walker& w) {
        w.Tap("M0Room/Screen");
        w.Tap("Video2");
    });
}

} // namespace lk::stretches
