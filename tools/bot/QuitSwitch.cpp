/*
 * Checks, frame by frame, what the walk has open on screen, and can end the walk in the middle of
 * it by throwing Quit. The constructor loads the merges and pops owed from earlier runs, then
 * hooks OnFrame to the player's frames. OnFrame reports paragraphs that were read, strikes off
 * what has come back, and only then decides whether to quit. A quit adds what is open at that
 * moment to the owed set, and the destructor writes the set back for the next run.
 */
#include "bot/QuitSwitch.h"

#include "bot/walk/Walker.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItemInfoPop.h"
#include "story/dialogue/Window_Chat.h"
#include "story/phone/PhoneChat.h"
#include "ui/windows/WindowManager.h"

#include <fstream>

namespace lk {

namespace {

Ref<PhoneChat> RunningThread()
{
    const Ref<WindowBase> phone = WindowManager::FindWindow("Window_Phone");
    const Ref<PhoneChat> chat = phone ? phone->GetNode().GetComponentInChildren<PhoneChat>() : nullptr;
    return chat && chat->m_IsBeginChat ? chat : nullptr;
}

std::string DialogueOnScreen()
{
    const Ref<Window_Chat> window = Window_Chat::GetWindow();
    return window && window->isOpen ? window->ParagraphId() : std::string();
}

std::string ResultOnShow()
{
    const Ref<Node> take = Player::FindReachable("TakeResult");
    return take ? "result" : std::string();
}

std::string PopOnShow()
{
    const Ref<BagItemInfoPop> pop = Bag::Instance ? Bag::Instance->ItemInfoPop() : nullptr;
    return pop && pop->IsOpen() ? pop->ItemId() : std::string();
}

} // namespace

QuitSwitch::QuitSwitch(Player& player, std::optional<Kind> kind, int moment, std::optional<std::filesystem::path> owed)
    : m_Kind(kind)
    , m_Moment(moment)
    , m_OwedFile(std::move(owed))
{
    if (m_OwedFile) {
        std::ifstream file(*m_OwedFile);
        // Reads pairs split by blanks, as Save writes them, so neither a kind nor an id may hold a
        // blank. A file that does not exist yet gives an empty set.
        for (Begun begun; file >> begun.kind >> begun.id;)
            m_Owed.insert(begun);
    }
    player.AfterEachFrame({this, &QuitSwitch::OnFrame});
}

QuitSwitch::~QuitSwitch()
{
    // Runs on a normal end and also when Quit or Stuck unwinds the stack, so the file matches the
    // last state of m_Owed.
    Save();
    fmt::print("Frames inside: {} scene {} dialogue {} merge {} pop\n", m_FramesInKind[0], m_FramesInKind[1],
               m_FramesInKind[2], m_FramesInKind[3]);
}

// The order must match the enum, as names and kinds are turned into each other by index: "merge"
// stands at 2, which is Kind::Merge.
constexpr std::array<std::string_view, 4> kKindNames{"scene", "dialogue", "merge", "pop"};

std::optional<QuitSwitch::Kind> QuitSwitch::KindNamed(std::string_view name)
{
    const auto found = std::ranges::find(kKindNames, name);
    return found != kKindNames.end() ? std::optional(static_cast<Kind>(found - kKindNames.begin())) : std::nullopt;
}

std::string_view QuitSwitch::NameOf(Kind kind)
{
    return kKindNames.at(static_cast<std::size_t>(kind));
}

bool QuitSwitch::IsIn(Kind kind)
{
    switch (kind) {
    case Kind::Scene:
        return Walker::NowPlaying() == Walker::Moment::CutScene;
    case Kind::Dialogue:
        return !DialogueOnScreen().empty() || RunningThread();
    case Kind::Merge:
        return !ResultOnShow().empty();
    case Kind::Pop:
        return !PopOnShow().empty();
    }
    return false;
}

std::set<QuitSwitch::Begun> QuitSwitch::BegunNow()
{
    std::set<Begun> begun;
    if (!ResultOnShow().empty())
        begun.insert({"merge", "result"});
    // The item's id is part of the entry, so a pop of another item does not settle the debt.
    if (const std::string item = PopOnShow(); !item.empty())
        begun.insert({"pop", item});
    return begun;
}

void QuitSwitch::OnFrame()
{
    // Frames that still run after the quit must not change the account, or report the cut-off
    // paragraph as read.
    if (m_HasQuit)
        return;
    NoteReading();
    CheckComingBack();
    for (const Kind kind : {Kind::Scene, Kind::Dialogue, Kind::Merge, Kind::Pop})
        m_FramesInKind.at(static_cast<std::size_t>(kind)) += IsIn(kind);
    // The count runs on from one occurrence to the next. With a moment of 3, two frames in one
    // dialogue and one in a later dialogue bring the quit.
    if (m_Kind && IsIn(*m_Kind) && ++m_FramesIn >= m_Moment) {
        // CheckComingBack has just erased these entries in this same frame, so they must be added
        // after it.
        for (const Begun& begun : BegunNow())
            m_Owed.insert(begun);
        fmt::print("Quit at {:.2f} s inside a {}, in {}\n", Clock::Now().count(), NameOf(*m_Kind),
                   Walker::DescribeView());
        std::fflush(stdout);
        m_HasQuit = true;
        throw Quit{};
    }
}

// A paragraph that leaves the screen in any other way than by a quit has been read to its end. One that chance chose
// is marked so: another walk may never meet it.
void QuitSwitch::NoteReading()
{
    std::set<std::string> shown;
    if (const std::string paragraph = DialogueOnScreen(); !paragraph.empty())
        shown.insert(paragraph);
    if (const Ref<PhoneChat> thread = RunningThread(); thread && !thread->ParagraphId().empty())
        shown.insert(thread->ParagraphId());
    // Compares the last frame with this one: if "a" was shown and now only "b" is, "a" is
    // reported.
    for (const std::string& paragraph : m_OnScreen) {
        if (!shown.contains(paragraph))
            fmt::print("Read {}{}\n", paragraph, Walker::IsSaidByChance(paragraph) ? " by chance" : "");
    }
    m_OnScreen = std::move(shown);
}

// What a quit cut off comes back before the room first takes touches.
void QuitSwitch::CheckComingBack()
{
    for (const Begun& begun : BegunNow())
        m_Owed.erase(begun);
    // The check happens once, in the first calm frame. Until then entries may still be struck off.
    if (m_HasBeenCalm || !Walker::IsCalm())
        return;
    m_HasBeenCalm = true;
    // Emptying the set first keeps a lost entry out of the file, so that it does not fail the next
    // run too. The throw ends the loop at the first entry.
    for (const Begun& begun : std::exchange(m_Owed, {})) {
        fmt::print("Lost: the {} of {}, which a quit cut off\n", begun.kind, begun.id);
        std::fflush(stdout);
        throw Stuck(fmt::format("A {} cut off by a quit did not come back", begun.kind));
    }
}

void QuitSwitch::Save() const
{
    if (!m_OwedFile)
        return;
    std::ofstream file(*m_OwedFile, std::ios::trunc);
    for (const Begun& begun : m_Owed)
        file << begun.kind << ' ' << begun.id << '\n';
}

} // namespace lk
