#pragma once

#include "engine/scene/Component.h"

class BagItemCfgsItem;

namespace lk {

class BagCompoundGetItem;
class BagItem;
class Image;
class Text;

// Combines an item with one or two others, which the player picks from the bag while it is open.
// Nothing in the bag changes until the result is taken, and a result that the end of the game leaves untaken is
// presented again after the next start.
class BagMergePop : public Component {
public:
    static void Describe(Class<BagMergePop>& c);

    // Also while the result is being presented.
    bool IsOpen() const { return isOpen; }

    // Ingredients that are chosen already stay.
    void OpenMergePop(Ref<BagItem> slot, Action closed);
    // Chooses the item, or puts it back. True when it became an ingredient.
    bool AddChildItem(Ref<BagItem> slot);
    bool isCompound() const;

    void Close();
    // Also takes a result that is being presented off the screen; it stays owed.
    void Dismiss();
    // Presents again the result of a merge that was made and not taken, if its items are still in the bag.
    void PresentOwedResult();

private:
    void Btn_Compound();
    void Btn_Close();
    void Btn_Unselect2();
    void Btn_Unselect3();

    int IngredientsNeeded() const;
    void Show2sdItem(Ref<BagItem> slot);
    void Show3rdItem(Ref<BagItem> slot);
    void Remove2sdItem() { Show2sdItem(nullptr); }
    void Remove3rdItem() { Show3rdItem(nullptr); }
    void PresentResult(const BagItemCfgsItem& recipe);
    void CompoundComplete(const BagItemCfgsItem& recipe);

    Ref<Image> _MainIcon;
    Ref<Text> _MainItemName;
    Ref<Image> _2sdIcon;
    Ref<Image> _2sdUnselectIcon;
    Ref<Node> _3rdObj;
    Ref<Image> _3rdIcon;
    Ref<Image> _3rdUnselectIcon;
    Ref<BagCompoundGetItem> _CompoundGetItem;

    bool isOpen = false;
    Ref<BagItem> mainItemInfo;
    Ref<BagItem> _2sdBagItem;
    Ref<BagItem> _3rdBagItem;
    Action _closeCall;
};

} // namespace lk
