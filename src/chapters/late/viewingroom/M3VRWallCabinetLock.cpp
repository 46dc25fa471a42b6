#include "chapters/late/viewingroom/M3VRWallCabinetLock.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {
namespace {

// The first photo item brings photo 0, and every other photo 2; the rest of the answer is on the shelf from the start.
constexpr int kFirstPhoto = 0;
constexpr int kOtherPhoto = 2;
constexpr int kFramesOnTopShelf = 3;

std::shared_ptr<Sprite> PictureOf(const std::vector<std::shared_ptr<Sprite>>& pictures, int photo)
{
    return photo >= 0 && photo < std::ssize(pictures) ? pictures[photo] : nullptr;
}

} // namespace

void M3VRWallCabinetLock::Describe(Class<M3VRWallCabinetLock>& c)
{
    c.Field("m_PhotoImage", &M3VRWallCabinetLock::m_PhotoImage);
    c.Field("m_MainPhotoImage", &M3VRWallCabinetLock::m_MainPhotoImage);
    c.Field("m_PhotoSprite", &M3VRWallCabinetLock::m_PhotoSprite);
    c.Field("m_Main1PhotoSprite", &M3VRWallCabinetLock::m_Main1PhotoSprite);
    c.Field("m_Main2PhotoSprite", &M3VRWallCabinetLock::m_Main2PhotoSprite);
    c.Field("m_PhotoItem", &M3VRWallCabinetLock::m_PhotoItem);
}

void M3VRWallCabinetLock::RandomInit()
{
    KeyLock::RandomInit();
    // The photos set in are the player's whether or not the lock keeps its exchanges.
    // So is the reset, which keeps them: their items are spent, and a reset that emptied the frames would leave the
    // shelf short of its photos for good.
    const auto fits = [this](const Key& key) {
        return key.size() == m_MyKey.size() && std::ranges::all_of(key, [this](int photo) {
                   return photo == kEmpty || (photo >= 0 && photo < std::ssize(m_PhotoSprite));
               });
    };
    if (const std::optional<Key> placed = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
        placed && fits(*placed))
        m_MyKey = *placed;
    if (const std::optional<Key> reset = GameDataMgr::GetIntArray(m_OperationName + "m_InitKey"); reset && fits(*reset))
        m_InitKey = *reset;
}

Ref<OperationItem> M3VRWallCabinetLock::NextPlacement() const
{
    for (const Ref<OperationItem>& item : m_PhotoItem) {
        if (!item->IsComplete())
            return item;
    }
    return {};
}

Outcome M3VRWallCabinetLock::Btn_TriggerClick(int frame)
{
    if (frame < 0 || frame >= std::ssize(m_MyKey))
        return Outcome::Refused;
    if (const Ref<OperationItem> next = NextPlacement()) {
        // Exchanges wait until every photo is on the shelf. The photos go in in whatever order they were found: the
        // one chosen in the bag, or else the first still missing says what it needs.
        const auto chosen = std::ranges::find_if(m_PhotoItem, [](const Ref<OperationItem>& each) {
            return !each->IsComplete() && each->IsItemSelect(false);
        });
        const Ref<OperationItem> item = chosen == m_PhotoItem.end() ? next : *chosen;
        if (std::ranges::any_of(m_PhotoItem, [](const Ref<OperationItem>& each) { return each->IsCompleting(); })
            || m_MyKey[frame] != kEmpty || !item->IsItemSelect(true))
            return Outcome::Refused;
        const bool isFirst = item == m_PhotoItem.front();
        item->OnPointerClick(true);
        m_MyKey[frame] = isFirst ? kFirstPhoto : kOtherPhoto;
        SaveKey("m_MyKey", m_MyKey);
        m_InitKey = m_MyKey;
        SaveKey("m_InitKey", m_MyKey);
        Show(m_MyKey);
        const bool isAllIn = std::ranges::all_of(
            m_PhotoItem, [&](const Ref<OperationItem>& other) { return other == item || other->IsComplete(); });
        if (isAllIn)
            GameDataMgr::SaveDo("UseM3_Item33or34");
        return Outcome::Moved;
    }
    const Outcome outcome = Swapping::Tap(m_MyKey, chooseIndex, frame);
    Swapping::OutlineChosen(m_PhotoImage, chooseIndex);
    if (chooseIndex == Swapping::kNoChoice)
        Show(m_MyKey);
    return outcome;
}

void M3VRWallCabinetLock::Show(std::span<const int> key)
{
    chooseIndex = Swapping::kNoChoice;
    Swapping::OutlineChosen(m_PhotoImage, chooseIndex);
    for (int frame = 0; frame < std::ssize(key); ++frame) {
        const int photo = key[frame];
        if (frame < std::ssize(m_PhotoImage)) {
            m_PhotoImage[frame]->SetSprite(PictureOf(m_PhotoSprite, photo));
            m_PhotoImage[frame]->SetAlpha(photo == kEmpty ? 0.0f : 1.0f);
        }
        if (frame < std::ssize(m_MainPhotoImage)) {
            const auto& pictures = frame < kFramesOnTopShelf ? m_Main1PhotoSprite : m_Main2PhotoSprite;
            m_MainPhotoImage[frame]->SetSprite(PictureOf(pictures, photo));
            m_MainPhotoImage[frame]->SetAlpha(photo == kEmpty ? 0.0f : 1.0f);
        }
    }
}

} // namespace lk
