#pragma once

#include "ui/windows/WindowBase.h"

#include <map>

namespace lk {

class Image;

// For developers: a button for every room of the chapter being played.
class Window_Map : public WindowBase {
public:
    static void Describe(Class<Window_Map>& c);

    static void OpenWindow(Callback<Ref<Window_Map>> opened = {});
    static Ref<Window_Map> GetWindow();
    static void CloseWindow();

    void Open() override;
    void Btn_GoPanel(const std::string& room);

private:
    void MakeButtons();
    void MakeButton(const std::string& room);

    Ref<Image> m_Scenes;
    // The chapter that the buttons were made for.
    int NowChapter = -1;
    std::map<std::string, Ref<Node>> m_DicBtns;
};

} // namespace lk
