#include "bot/bench/Allocations.h"

#include <dlfcn.h>

#include <cstdlib>

namespace lk {

namespace {

thread_local std::int64_t t_Allocations = 0;

} // namespace

std::int64_t AllocationCount()
{
    return t_Allocations;
}

} // namespace lk

extern "C" {

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer has its own heap, and reports each allocation here.
void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++lk::t_Allocations;
}

#else

// The program's own definitions come before the C library's, or a profiler's, for every library that it loads.
void* malloc(std::size_t size) noexcept
{
    static const auto next = reinterpret_cast<decltype(&malloc)>(dlsym(RTLD_NEXT, "malloc"));
    ++lk::t_Allocations;
    return next(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    static const auto next = reinterpret_cast<decltype(&calloc)>(dlsym(RTLD_NEXT, "calloc"));
    ++lk::t_Allocations;
    return next(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    static const auto next = reinterpret_cast<decltype(&realloc)>(dlsym(RTLD_NEXT, "realloc"));
    ++lk::t_Allocations;
    return next(block, size);
}

#endif
}
