#include "bot/bench/Allocations.h"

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

// The program's own definitions take the place of the C library's, for every library that it loads.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    ++lk::t_Allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++lk::t_Allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    ++lk::t_Allocations;
    return __libc_realloc(block, size);
}

#endif
}
