#pragma once

#include "gas/disc.h"

#include <cstddef>

// The discs of a run wherever they are stored: a plain array of Disc, or the disc part of every
// element of an array of a type derived from Disc (the dialog's items). Indexing costs one
// multiply, as it does in an array.
class DiscSpan
{
public:
    DiscSpan() = default;

    template <typename Element>
    DiscSpan(Element* elements, int count)
        : first(reinterpret_cast<unsigned char*>(static_cast<Disc*>(elements))),
          stride(sizeof(Element)), discCount(count)
    {}

    Disc& operator[](int i) const { return *reinterpret_cast<Disc*>(first + i * stride); }
    int size() const { return discCount; }

private:
    unsigned char* first = nullptr;
    std::ptrdiff_t stride = sizeof(Disc);
    int discCount = 0;
};
