/*
 * Draws the toolbar and then the log lines that pass its level boxes and search word. The toolbar
 * comes first, so clearing or filtering takes effect in the same frame and the history does not
 * change while it is being walked.
 */
#include "devtools/gui/LogPage.h"

#include "devtools/gui/DevDrawStyle.h"
#include "devtools/gui/MenuFont.h"

#include <imgui_stdlib.h>

namespace lk::Zentor::Develope {

namespace {

// Both by LogLevel.
constexpr std::array kLevelNames{"Info", "Warnings", "Errors"};
constexpr std::array kLevelColors{DevDrawStyle::kText, DevDrawStyle::kWarningText, DevDrawStyle::kErrorText};

} // namespace

void LogPage::Draw(MenuFont& font)
{
    DrawToolbar(font);

    ImGui::BeginChild("Lines");
    // With no argument, lines wrap at the right edge of the window.
    ImGui::PushTextWrapPos();
    for (const LogViewer::Line& line : LogViewer::Lines()) {
        if (!IsChosen(line))
            continue;
        ImGui::PushStyleColor(ImGuiCol_Text, kLevelColors.at(static_cast<std::size_t>(line.level)));
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
        // Only lines in view ask for their characters, which keeps a long history from filling the
        // font atlas.
        if (ImGui::IsItemVisible())
            font.Want(line.text);
    }
    ImGui::PopTextWrapPos();
    // It follows new lines until the reader scrolls back.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void LogPage::DrawToolbar(MenuFont& font)
{
    if (ImGui::Button("Close"))
        LogViewer::Hide();
    ImGui::SameLine();
    if (ImGui::Button("Clear"))
        LogViewer::Clear();
    for (std::size_t level = 0; level < kLevelNames.size(); ++level) {
        ImGui::SameLine();
        ImGui::Checkbox(kLevelNames[level], &m_ShowsLevel[level]);
    }
    ImGui::SameLine();
    // The search field takes whatever width the checkboxes leave.
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    ImGui::InputTextWithHint("##Search", "Search", &m_Search);
    font.Want(m_Search);
    ImGui::Separator();
}

bool LogPage::IsChosen(const LogViewer::Line& line) const
{
    // An empty search is found in every line, so it hides nothing. The match is case-sensitive.
    return m_ShowsLevel.at(static_cast<std::size_t>(line.level)) && line.text.find(m_Search) != std::string::npos;
}

} // namespace lk::Zentor::Develope
