#pragma once

#include <future>
#include <mutex>
#include <string>

namespace lk {

// A shared library that only a few features use, opened when one of them first needs it. Kept off the program's own
// list, it and all that it brings with it cost the start nothing, and do not lengthen each symbol look-up of the
// graphics driver, which is opened while the window is made.
class LateLibrary {
public:
    explicit LateLibrary(std::string file);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Opens it on a thread of its own. A look-up waits for that.
    void OpenAhead();

    // The library's function of that name, of the type that the library's header declares. Throws if the library
    // cannot be opened or has no such function.
    template <class Function>
    Function* Find(const char* name)
    {
        return reinterpret_cast<Function*>(Symbol(name));
    }

    // Those that the game opens late. The window opens them ahead once its first picture is on the screen.
    static LateLibrary& Web();
    static LateLibrary& Images();
    static void OpenAllAhead();

private:
    struct Opened {
        void* handle = nullptr;
        std::string error;
    };

    void Start(std::launch policy);
    void* Symbol(const char* name);

    const std::string m_File;
    std::once_flag m_Started;
    std::shared_future<Opened> m_Opened;
};

} // namespace lk
