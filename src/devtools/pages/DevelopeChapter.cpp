#include "devtools/pages/DevelopeChapter.h"

#include "core/Log.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "devtools/Preconditions.h"
#include "devtools/screens/Window_Map.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"

namespace lk::Zentor::Develope {

namespace {

constexpr std::array kChapterCaptions{"序章", "一章", "二章", "三章", "四章"};
// From here on the story takes it that the phone has been unlocked.
constexpr int kFirstChapterWithPhone = 2;
constexpr int kPhoneForChatting = 1;

bool HasRooms(int chapter)
{
    if (std::ranges::count(GameDataMgr::ChapterAbCfgs().cfgs, chapter, &ChapterAbCfg::ID) > 0)
        return true;
    Log::w("Develope", fmt::format("There is no chapter {}", chapter));
    return false;
}

void GiveThePhoneOf(int chapter)
{
    if (chapter >= kFirstChapterWithPhone)
        GameDataMgr::SetPhoneType(kPhoneForChatting);
}

void JumpTo(int chapter)
{
    // Leaving marks the chapter as finished, which is not worth doing for one that has no rooms.
    if (!HasRooms(chapter))
        return;

    // Developers may play a chapter before it is released; players reach it only once it is.
    MissionMgr::NowMission->NextChapter(chapter, true);
    GiveThePhoneOf(chapter);
}

} // namespace

bool StartChapterAfresh(int chapter)
{
    if (!HasRooms(chapter))
        return false;
    GameDataMgr::isReview = false;
    GameDataMgr::RemoveChapter(chapter);
    GameDataMgr::SetNowMission(chapter);
    GiveThePhoneOf(chapter);
    MissionMgr::StartMission(chapter, false, true);
    return true;
}

void DevelopeChapter::Init()
{
    for (int chapter = 0; chapter < std::ssize(kChapterCaptions); ++chapter)
        AddDelegateButton(kChapterCaptions[chapter], Needing(RequireChapter, [chapter] { JumpTo(chapter); }));
    AddLabel("场景", [] { return "跳过场景"; });
    AddDelegateButton("跳过场景", Needing(RequireChapter, [] { Window_Map::OpenWindow(); }));
}

} // namespace lk::Zentor::Develope
