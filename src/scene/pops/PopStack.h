#pragma once

#include "scene/pops/PopBase.h"

namespace lk {

class CanvasGroup;
class Prefab;

// What PopMgr and SpecialItemPopMgr have in common: the open pops of one layer, and the mask behind the top one.
class PopStack {
public:
    struct Layer {
        Ref<Node> popParent;
        Ref<CanvasGroup> popMask;
        Ref<Node> popCloseBtn;
    };

    struct Rules {
        Layer (*layer)();
        // The two layers may share their close button.
        bool (*otherStackHasPop)();
        // Whether a pop that stays shown after it closes keeps the mask up.
        bool masksUnconcealed;
    };

    explicit PopStack(Rules rules)
        : m_Rules(rules)
    {
    }

    // False when the pop refuses to open.
    bool Open(Ref<PopBase> pop);
    // The pop to close: the given one, or else the top one. None, with an error, when there is neither.
    Ref<PopBase> ToClose(Ref<PopBase> pop) const;
    // Asks nothing: neither zoom nor restriction.
    void Close(Ref<PopBase> pop);
    void CloseAll();

    // A copy of the template on the layer, named as the item; none, with an error, when there is no such pop.
    Ref<PopBase> MakeBagPop(const std::shared_ptr<Prefab>& prefab, const std::string& bagPopId) const;
    // Opens that copy and has the bag pop before it closed. False, and the copy is destroyed, when it refuses to open.
    bool ReplaceBagPop(Ref<PopBase> pop, void (*close)(Ref<PopBase>));

    // Bottom to top.
    std::vector<Ref<PopBase>> Pops() const;
    // Counted from the top, which is 0.
    Ref<PopBase> FromTop(std::size_t depth) const;

    void SetPopMaskActive(bool value) const;

    Ref<PopBase> bagOpenPop;
    // Goes up when the chapter ends, so that a bag pop that is still loading can tell that it is too late.
    int chapterCount = 0;

private:
    void MaskVisible() const;

    Rules m_Rules;
    std::vector<Ref<PopBase>> openedPops;
};

} // namespace lk
