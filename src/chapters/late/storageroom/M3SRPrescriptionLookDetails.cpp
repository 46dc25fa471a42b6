#include "chapters/late/storageroom/M3SRPrescriptionLookDetails.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

#include <fmt/format.h>

#include <numeric>

namespace lk {
namespace {

constexpr std::string_view kFigureAnswer = "M3303PRPuppetLockm_Key";
// The figure has eight acupoints, and the doctor needles five.
constexpr int kAcupoints = 8;
constexpr int kNeedles = 5;

} // namespace

void M3SRPrescriptionLookDetails::Describe(Class<M3SRPrescriptionLookDetails>& c)
{
    c.Field("m_Text", &M3SRPrescriptionLookDetails::m_Text);
    c.Field("m_TextId", &M3SRPrescriptionLookDetails::m_TextId, IdKind::Text);
    c.Method("SetText", &M3SRPrescriptionLookDetails::SetText);
}

std::vector<int> M3SRPrescriptionLookDetails::Acupoints()
{
    std::vector<int> answer = GameDataMgr::GetIntArray(kFigureAnswer, {});
    if (std::ranges::count(answer, 1) == 0) {
        std::vector<int> points(kAcupoints);
        std::iota(points.begin(), points.end(), 0);
        for (int i = kAcupoints - 1; i > 0; --i)
            std::swap(points[i], points[Random::Range(0, i + 1)]);
        answer.assign(kAcupoints, 0);
        for (int i = 0; i < kNeedles; ++i)
            answer[points[i]] = 1;
        GameDataMgr::SaveIntArray(kFigureAnswer, answer);
    }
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
    for (int k = 0; k < std::ssize(points); ++k)
        text =
            ReplaceAll(text, fmt::format("[num{}]", k), LanguageMgr::GetText(fmt::format("T3_Acupoint_{}", points[k])));
    if (m_Text)
        m_Text->SetText(std::move(text));
}

} // namespace lk
