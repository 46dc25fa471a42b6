/*
 * Fills the numbered placeholders of a text with the names of the acupoints that are marked 1 in
 * the puppet lock's answer.
 */
#include "chapters/late/storageroom/M3SRPrescriptionLookDetails.h"

#include "chapters/late/flat303/M3303PRPuppetLock.h"
#include "core/extensions/TextExtensions.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

#include <fmt/format.h>

namespace lk {
namespace {

// The figure in 303 has eight acupoints.
constexpr int kAcupoints = 8;

} // namespace

void M3SRPrescriptionLookDetails::Describe(Class<M3SRPrescriptionLookDetails>& c)
{
    c.Field("m_Text", &M3SRPrescriptionLookDetails::m_Text);
    c.Field("m_TextId", &M3SRPrescriptionLookDetails::m_TextId, IdKind::Text);
    c.Method("SetText", &M3SRPrescriptionLookDetails::SetText);
}

// An answer of {0, 1, 0, 0, 1, 0, 0, 0} gives {1, 4}; with no answer the list is empty.
std::vector<int> M3SRPrescriptionLookDetails::Acupoints()
{
    const std::vector<int> answer = M3303PRPuppetLock::Answer(kAcupoints).value_or(std::vector<int>{});
    std::vector<int> needled;
    for (int point = 0; point < std::ssize(answer); ++point) {
        if (answer[point] == 1)
            needled.push_back(point);
    }
    return needled;
}

void M3SRPrescriptionLookDetails::SetText()
{
    std::string text = LanguageMgr::GetText(m_TextId);
    const std::vector<int> points = Acupoints();
    // For points {1, 4}, [num0] takes the text T3_Acupoint_1 and [num1] takes T3_Acupoint_4. A
    // placeholder beyond the list stays as written.
    for (int k = 0; k < std::ssize(points); ++k)
        text =
            ReplaceAll(text, fmt::format("[num{}]", k), LanguageMgr::GetText(fmt::format("T3_Acupoint_{}", points[k])));
    if (m_Text)
        m_Text->SetText(std::move(text));
}

} // namespace lk
