#pragma once

#include <memory>

namespace brimtal {

template <auto Destroy>
struct DestroyWith {
    void operator()(auto* object) const { Destroy(object); }
};

// Owns an object of a C library, and releases it with the library's own function.
template <typename Object, auto Destroy>
using Handle = std::unique_ptr<Object, DestroyWith<Destroy>>;

}  // namespace brimtal
