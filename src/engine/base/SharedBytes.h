#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace lk {

// A read-only run of bytes that keeps its storage alive, such as one asset inside a mapped bundle.
struct SharedBytes {
    std::shared_ptr<const void> owner;
    std::span<const std::byte> bytes;

    // Takes over a string or a vector.
    template <class Container>
    static SharedBytes Own(Container container)
    {
        auto owner = std::make_shared<const Container>(std::move(container));
        return {owner, std::as_bytes(std::span(*owner))};
    }
};

} // namespace lk
