/*
 * Opens a shared library once, by whichever comes first: OpenAhead on a new thread, or Symbol on
 * the caller's. The handle or the error text stays in a shared future that each look-up reads. A
 * failed opening is therefore not tried again, and later look-ups throw the same error.
 */
#include "engine/system/LateLibrary.h"

#include "engine/base/Immortal.h"

#include <fmt/format.h>

#include <dlfcn.h>

#include <stdexcept>

namespace lk {

LateLibrary::LateLibrary(std::string file)
    : m_File(std::move(file))
{
}

void LateLibrary::OpenAhead()
{
    Start(std::launch::async);
}

void LateLibrary::Start(std::launch policy)
{
    // The first caller's policy wins. After OpenAhead, the deferred start from Symbol does nothing
    // and get() waits for the thread; without it, get() runs dlopen itself.
    std::call_once(m_Started, [&] {
        m_Opened = std::async(policy, [file = m_File] {
                       void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
                       // dlerror() belongs to the thread that opened it.
                       return Opened{handle, handle ? "" : dlerror()};
                   }).share();
    });
}

void* LateLibrary::Symbol(const char* name)
{
    Start(std::launch::deferred);
    const Opened& opened = m_Opened.get();
    if (!opened.handle)
        throw std::runtime_error(
            fmt::format("{} could not be opened ({}). Install the package that has it.", m_File, opened.error));
    void* symbol = dlsym(opened.handle, name);
    if (!symbol)
        throw std::runtime_error(fmt::format("{} has no function {}", m_File, name));
    return symbol;
}

LateLibrary& LateLibrary::Web()
{
    static Immortal<LateLibrary> library("libcurl.so.4");
    return *library;
}

LateLibrary& LateLibrary::Images()
{
    static Immortal<LateLibrary> library("libSDL2_image-2.0.so.0");
    return *library;
}

void LateLibrary::OpenAllAhead()
{
    Web().OpenAhead();
    Images().OpenAhead();
}

} // namespace lk
