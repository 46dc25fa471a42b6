/*
 * Plays the saved word of the alphabet board as a looping row of lights. Init and OnOpen load the
 * letter numbers, Blink turns them into one endless sequence, and OnClose kills it before the base
 * closes. Each number indexes m_Light, so the order of the numbers is the order of the blinks.
 */
#include "chapters/late/bedrooms/M44BAlphabetPop.h"

#include "core/extensions/UiExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

const std::string kWord = "M44BAlphabetLockm_Key";
constexpr Seconds kFade = 300ms;
constexpr Seconds kBetween = 500ms;
constexpr Seconds kRest = 3s;

} // namespace

void M44BAlphabetPop::Describe(Class<M44BAlphabetPop>& c)
{
    c.Field("m_Light", &M44BAlphabetPop::m_Light);
}

void M44BAlphabetPop::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    m_Key = GameDataMgr::GetIntArray(kWord).value_or(std::vector<int>{});
}

void M44BAlphabetPop::OnOpen()
{
    BagPopBase::OnOpen();
    // The board may have drawn its word since the watch was last looked at.
    m_Key = GameDataMgr::GetIntArray(kWord).value_or(m_Key);
    Blink();
}

void M44BAlphabetPop::OnClose()
{
    seq.Kill();
    BagPopBase::OnClose();
}

void M44BAlphabetPop::Blink()
{
    seq.Kill();
    for (const Ref<Image>& light : m_Light) {
        if (light)
            Extension::InVisiable(light);
    }
    seq = Sequence(this);
    for (int letter : m_Key) {
        // A number without a light is passed over and takes no time in the loop.
        if (letter < 0 || letter >= std::ssize(m_Light) || !m_Light[letter])
            continue;
        const Ref<Image> light = m_Light[letter];
        // One letter takes 1.4 s: 600 ms from the start of its fade-in, then 800 ms for the
        // fade-out and the gap. Three letters and the rest make a loop of 7.2 s.
        seq.AppendCallback({light, [light] { Extension::Show(light, kFade); }}).AppendInterval(kFade + kFade);
        seq.AppendCallback({this,
                            [this] {
                                for (const Ref<Image>& each : m_Light) {
                                    if (each)
                                        Extension::Hide(each, kFade);
                                }
                            }})
            .AppendInterval(kFade + kBetween);
    }
    seq.AppendInterval(kRest);
    seq.SetLoops(kForever);
}

} // namespace lk
