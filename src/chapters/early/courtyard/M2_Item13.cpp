/*
 * Plays the pencil case by building a PenBoard from the lock's key, letting it make the move, and
 * storing and drawing what comes back. The rules stay in PenBoard; this class only keeps the state
 * and the pictures.
 */
#include "chapters/early/courtyard/M2_Item13.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void M2_Item13::Describe(Class<M2_Item13>& c)
{
    c.Field("m_PenImage", &M2_Item13::m_PenImage);
    c.Field("m_HorizontalSprite", &M2_Item13::m_HorizontalSprite);
    c.Field("m_VerticalSprite", &M2_Item13::m_VerticalSprite);
    c.Field("m_PenIndexArray", &M2_Item13::m_PenIndexArray);
}

PenBoard M2_Item13::Board() const
{
    PenBoard board{m_MyKey, {}};
    for (const CustomArrays& links : m_PenIndexArray)
        board.links.push_back(links.Array);
    return board;
}

Outcome M2_Item13::Btn_TriggerClick(int pen)
{
    PenBoard board = Board();
    const Outcome outcome = board.TryMove(pen);
    // A refused press changes nothing on the board, so the same key is stored and drawn again.
    m_MyKey = std::move(board.standing);
    SetImage(m_MyKey);
    return outcome;
}

void M2_Item13::SetImage(std::span<const int> key)
{
    constexpr Color kLying{0.5f, 0.5f, 0.5f, 1};
    for (int pen = 0; pen < std::ssize(key); ++pen) {
        Image& image = *m_PenImage.at(pen);
        const bool stands = key[pen] != 0;
        image.SetSprite((stands ? m_VerticalSprite : m_HorizontalSprite).at(pen));
        image.SetColor(stands ? Color{1, 1, 1, 1} : kLying);
        image.SetNativeSize();
        // Each lying pen goes to the very back in turn, so of several the highest-numbered ends up
        // furthest behind.
        if (!stands)
            image.GetNode().SetAsFirstSibling();
    }
}

} // namespace lk
