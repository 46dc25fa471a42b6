/*
 * Puts ImGui widgets at the exact places that the menu asks for. Buttons, labels and text fields
 * go through Begin, which moves the cursor, asks the font for the characters and numbers the
 * control. The numbers follow the order of calls, so a control keeps its id only while the same
 * ones come before it.
 */
#include "devtools/gui/ImGuiControls.h"

#include "devtools/gui/DevDrawStyle.h"
#include "devtools/gui/MenuFont.h"

#include <fmt/format.h>
#include <imgui_stdlib.h>

namespace lk::Zentor::Develope {

namespace {

ImVec2 ToImGui(Vec2 vector)
{
    return {vector.x, vector.y};
}

} // namespace

std::string ImGuiControls::Begin(Rect place, const std::string& text)
{
    m_Font.Want(text);
    ImGui::SetCursorPos(ToImGui(place.min));
    // ImGui takes the id from "###" onwards, so "Speed 1###4" and "Speed 2###4" are the same
    // control.
    return fmt::format("###{}", m_Count++);
}

bool ImGuiControls::Button(Rect place, const std::string& caption)
{
    return ImGui::Button((caption + Begin(place, caption)).c_str(), ToImGui(place.Size()));
}

void ImGuiControls::Label(Rect place, const std::string& text)
{
    // A button that never lights up is a box with centred text.
    const std::array states{ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive};
    for (const ImGuiCol state : states)
        ImGui::PushStyleColor(state, DevDrawStyle::labelBackgroundStyle);
    Button(place, text);
    ImGui::PopStyleColor(states.size());
}

bool ImGuiControls::TextField(Rect place, std::string& text)
{
    // ImGui makes a field as tall as its font plus twice the padding: for a place 40 high and a
    // font of 20, the padding is 10.
    const float padding = (place.Size().y - ImGui::GetFontSize()) / 2;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
    ImGui::SetNextItemWidth(place.Size().x);
    const bool changed = ImGui::InputText(Begin(place, text).c_str(), &text);
    ImGui::PopStyleVar();
    return changed;
}

void ImGuiControls::ScrollView(Rect place, Vec2 contentSize, Vec2& scrollPos, const std::function<void()>& contents)
{
    // ImGui remembers how far each view is scrolled, under an id for which the address serves.
    ImGui::SetCursorPos(ToImGui(place.min));
    ImGui::SetNextWindowContentSize(ToImGui(contentSize));
    ImGui::BeginChild(ImGui::GetID(&scrollPos), ToImGui(place.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    contents();
    // Only reported to the caller: a value set there does not move the view.
    scrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

} // namespace lk::Zentor::Develope
