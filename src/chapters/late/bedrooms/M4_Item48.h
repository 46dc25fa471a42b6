#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class Image;
class OperationItem;

// The mother's notebook, held close. The first time it is opened it throws back to 404 at dusk twenty years ago,
// in grey: the bowl with a plate over it, the note under the bowl, her words, and 404 as it is now with the note gone.
// Then the grey lifts, and the book is read. Closing it part-way leaves the colour and the curtain as they were, and
// the next opening starts again.
class M4_Item48 : public BagPopBase {
public:
    static void Describe(Class<M4_Item48>& c);

    void OnOpen() override;
    void OnClose() override;

    bool IsPlaying() const { return m_IsPlaying; }

private:
    Routine Flashback();
    void ShowBook(int page);

    std::vector<Ref<Image>> m_BookImage;
    Ref<Node> m_404Recall;
    Ref<Node> m_404;
    Ref<OperationItem> m_Book;
    Ref<Image> m_WordImage;
    bool m_IsPlaying = false;
};

} // namespace lk
