/*
 * Appends each pressed letter to a running string and is won once that string contains the word
 * spelled from the key. InitOnce builds the word, Btn_Open empties the string for a new attempt,
 * and Btn_TriggerClick adds to it and blinks the letter's light through m_seq, which closing
 * stops.
 */
#include "chapters/late/bedrooms/M44BAlphabetLock.h"

#include "core/extensions/UiExtensions.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kFade = 300ms;

std::vector<std::string> Letters()
{
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters.emplace_back(1, letter);
    return letters;
}

} // namespace

void M44BAlphabetLock::Describe(Class<M44BAlphabetLock>& c)
{
    c.Field("m_Light", &M44BAlphabetLock::m_Light);
}

void M44BAlphabetLock::InitOnce()
{
    m_Alphabet = Letters();
    LockBase::InitOnce();
    m_KeyStr.clear();
    // Key numbers index the alphabet, so {2, 0, 19} spells "cat"; a number outside 0 to 25 is
    // skipped.
    for (int letter : m_Key) {
        if (letter >= 0 && letter < std::ssize(m_Alphabet))
            m_KeyStr += m_Alphabet[letter];
    }
}

void M44BAlphabetLock::Btn_Open()
{
    m_MyKeyStr.clear();
    LockBase::Btn_Open();
}

void M44BAlphabetLock::OnClose()
{
    StopLights();
    LockBase::OnClose();
}

Outcome M44BAlphabetLock::Btn_TriggerClick(int letter)
{
    if (letter < 0 || letter >= std::ssize(m_Alphabet))
        return Outcome::Refused;
    m_MyKeyStr += m_Alphabet[letter];
    // The letter that completes the word gets no light, since IsWon already counts it here.
    if (!IsWon() && letter < std::ssize(m_Light) && m_Light[letter]) {
        const Ref<Image> light = m_Light[letter];
        m_seq.Kill();
        m_seq = Sequence(light).Append(Extension::Show(light, kFade)).AppendCallback({light, [light] {
                                                                                          Extension::Hide(light, kFade);
                                                                                      }});
    }
    return Outcome::Moved;
}

bool M44BAlphabetLock::IsWon() const
{
    // Without the empty check a missing word would win at once, because searching for an empty
    // string succeeds at position 0.
    return !m_KeyStr.empty() && m_MyKeyStr.find(m_KeyStr) != std::string::npos;
}

void M44BAlphabetLock::StopLights()
{
    m_seq.Kill();
    for (const Ref<Image>& light : m_Light) {
        if (light)
            Extension::InVisiable(light);
    }
}

} // namespace lk
