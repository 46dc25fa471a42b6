/*
 * Holds up to two flowers by their petal counts in m_Mykey and draws them. Init sets the wanted
 * number, which also decides whether the vase adds or subtracts, and stores the slots' raised
 * positions that ShowSlot works from, so it must come first. Flowers then enter through
 * PutInFlowerArrangement and leave through VaseReset, or SetFlowerComplete fills in the answer.
 * GetFigureNumber reads the result from m_Mykey alone, never from the pictures.
 */
#include "chapters/early/courtyard/M2SIVaseItem.h"

#include "chapters/early/courtyard/M2SIFlowerItem.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"

namespace lk {
namespace {

constexpr float kSlotDrop = 60;
constexpr Seconds kDropTime = 150ms;

} // namespace

void M2SIVaseItem::Describe(Class<M2SIVaseItem>& c)
{
    c.Field("m_FlowerItem", &M2SIVaseItem::m_FlowerItem);
    c.Field("m_MainFlowerImage", &M2SIVaseItem::m_MainFlowerImage);
    c.Field("m_OutlineEx", &M2SIVaseItem::m_OutlineEx);
    c.Field("m_VaseButton", &M2SIVaseItem::m_VaseButton);
    c.Field("m_FigureNumberImage", &M2SIVaseItem::m_FigureNumberImage);
    c.Field("m_FigureShadowNumberImage", &M2SIVaseItem::m_FigureShadowNumberImage);
    c.Method("Btn_TouchTriggerClick", &M2SIVaseItem::Btn_TouchTriggerClick);
}

void M2SIVaseItem::Init(int index, int value, Callback<int> call)
{
    m_Index = index;
    m_Value = value;
    m_IsAdd = value == 8 || value == 5;
    m_VaseCall = std::move(call);
    if (m_VaseButton) {
        // Clearing first keeps a second Init from leaving two listeners, which would pass one tap
        // on twice.
        m_VaseButton->onClick.RemoveListeners();
        m_VaseButton->onClick.Add({this, [this] { Btn_TouchTriggerClick(m_Index); }});
    }
    m_SlotStart.clear();
    for (int slot = 0; slot < std::ssize(m_FlowerItem); ++slot) {
        m_FlowerItem[slot]->Init(-1, 0, nullptr);
        m_SlotStart.push_back(m_FlowerItem[slot]->GetNode().AnchoredPosition());
    }
    for (const Ref<Image>& flower : m_MainFlowerImage)
        flower->SetAlpha(0);
    m_Mykey = {};

    // The figures that show the number stand in a new order at each visit.
    std::vector<int> order(m_FigureNumberImage.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The first value entries of the shuffled order are lit: for 5, five figures at random
        // places. A figure and its shadow share an index, so they appear together.
        const bool shown = std::cmp_less(i, value);
        m_FigureNumberImage[order[i]]->GetNode().SetActive(shown);
        if (order[i] < std::ssize(m_FigureShadowNumberImage))
            m_FigureShadowNumberImage[order[i]]->GetNode().SetActive(shown);
    }
    SetChoose(false);
}

// 7 and 1 make 8 in an adding vase and 6 in the other; the order of the slots does not matter. An
// empty slot counts as 0, so a single flower gives its own petals in both kinds.
int M2SIVaseItem::GetFigureNumber() const
{
    const int a = m_Mykey[0];
    const int b = m_Mykey[1];
    return m_IsAdd ? a + b : std::abs(a - b);
}

int M2SIVaseItem::GetFlowerArrangement() const
{
    if (m_Mykey[0] == 0)
        return 0;
    if (m_Mykey[1] == 0)
        return 1;
    return -1;
}

void M2SIVaseItem::ShowSlot(int slot, const std::shared_ptr<Sprite>& sprite, bool drops)
{
    if (slot < 0 || slot >= std::ssize(m_FlowerItem))
        return;
    const Ref<Node> node = &m_FlowerItem[slot]->GetNode();
    m_FlowerItem[slot]->SetPicture(sprite);
    if (slot < std::ssize(m_MainFlowerImage)) {
        m_MainFlowerImage[slot]->SetSprite(sprite);
        m_MainFlowerImage[slot]->SetAlpha(sprite ? 1.f : 0.f);
    }
    tween::Kill(node);
    // Measured from the stored start, so a slot that is filled again does not sink another 60
    // units lower.
    const Vec2 start = slot < std::ssize(m_SlotStart) ? m_SlotStart[slot] : node->AnchoredPosition();
    if (!sprite) {
        // An empty slot waits at its raised start, ready for the next flower to drop from there.
        node->SetAnchoredPosition(start);
        return;
    }
    const Vec2 down = start - Vec2(0, kSlotDrop);
    if (drops)
        tween::MoveAnchored(node, down, kDropTime);
    else
        node->SetAnchoredPosition(down);
}

// A flower's petal count must be above 0, since 0 marks an empty slot. The slot's item also takes
// the table index, by which the lock later finds the flower to send home.
int M2SIVaseItem::PutInFlowerArrangement(const M2SIFlowerItem& flower, std::shared_ptr<Sprite> sprite)
{
    const int slot = GetFlowerArrangement();
    if (slot < 0)
        return -1;
    m_Mykey[slot] = flower.m_Key;
    m_FlowerItem.at(slot)->m_Index = flower.m_Index;
    m_FlowerItem[slot]->m_Key = flower.m_Key;
    ShowSlot(slot, sprite, true);
    return slot;
}

void M2SIVaseItem::VaseReset(int slot)
{
    if (slot < 0 || slot >= 2)
        return;
    m_Mykey[slot] = 0;
    if (slot < std::ssize(m_FlowerItem)) {
        m_FlowerItem[slot]->m_Index = -1;
        m_FlowerItem[slot]->m_Key = 0;
    }
    ShowSlot(slot, nullptr, false);
}

void M2SIVaseItem::SetFlower(int slot, std::shared_ptr<Sprite> sprite)
{
    ShowSlot(slot, sprite, false);
}

// Sets pictures and numbers together, so that IsComplete holds afterwards. A wanted number outside
// the four leaves the vase untouched.
void M2SIVaseItem::SetFlowerComplete(const std::vector<std::shared_ptr<Sprite>>& sprites)
{
    // The pairs that make each number, as pictures in the vase: the first slot's flower, then the second's.
    static const std::map<int, std::pair<int, int>> kPairs{{2, {5, 3}}, {5, {1, 2}}, {6, {6, 0}}, {8, {4, 2}}};
    const auto pair = kPairs.find(m_Value);
    if (pair == kPairs.end())
        return;
    const auto pictureAt = [&sprites](int index) {
        return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
    };
    SetFlower(0, pictureAt(pair->second.first));
    SetFlower(1, pictureAt(pair->second.second));
    // Pictures count from 0 and petals from 1. For 8, pictures 4 and 2 are 5 and 3 petals, which
    // add up to 8; for 2, pictures 5 and 3 are 6 and 4, which differ by 2.
    m_Mykey = {pair->second.first + 1, pair->second.second + 1};
}

void M2SIVaseItem::SetChoose(bool chosen)
{
    if (m_OutlineEx) {
        m_OutlineEx->SetShowOutline(chosen);
        m_OutlineEx->GetNode().SetActive(chosen);
    }
}

void M2SIVaseItem::Btn_TouchTriggerClick(int index)
{
    if (m_VaseCall)
        m_VaseCall(index);
}

} // namespace lk
