#pragma once

#include "puzzle/locks/BagPopBase.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

class M2_Item18Item;
class OperationItem;

// Xiaoman's umbrella, out of the bag. Opened, its panels show in dots the digits that the jewel case drew; opened at
// the passage window, it stays open there.
class M2_Item18 : public BagPopBase {
public:
    static void Describe(Class<M2_Item18>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void OnOpen() override;
    void OnClose() override;
    // A tap on the furled umbrella puts it up.
    void Btn_PutUp();

private:
    std::vector<Ref<M2_Item18Item>> m_Item;
    Ref<Node> m_Furled;
    Ref<Node> m_Canopy;
    bool m_IsOpen = false;
};

// The jewel case's digits in the umbrella's dots, for a hint page.
class Hint2_20Tips : public TipsPrefabsBase {
public:
    static void Describe(Class<Hint2_20Tips>& c);

protected:
    void TipsInit() override;

private:
    std::vector<Ref<M2_Item18Item>> m_Item;
};

// The jewel case's digits, drawn and stored here if the case has not drawn them yet.
std::vector<int> JewelCaseDigits();
// Shows the stored digits; a panel with no digit shows no dot.
void ShowJewelCaseDigits(std::span<const Ref<M2_Item18Item>> panels, std::span<const int> key);

} // namespace lk
