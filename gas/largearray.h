#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Memory for the engine's arrays of one record a disc, on huge pages where the system gives
// them for the asking. A gas of many discs reads its records at random, and with pages of
// 4 KiB nearly every such read misses the processor's cache of page addresses as well.
template <typename T> class LargeArrayAllocator
{
public:
    using value_type = T;

    LargeArrayAllocator() = default;
    template <typename U> LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < hugePage)
            return static_cast<T*>(::operator new(bytes));
        void* memory = nullptr;
        if (posix_memalign(&memory, hugePage, bytes) != 0)
            throw std::bad_alloc();
#if defined(__linux__)
        // Only advice, for the whole huge pages the array covers: where it is not taken, the
        // pages stay small and nothing else changes.
        madvise(memory, bytes / hugePage * hugePage, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t n) noexcept
    {
        if (n * sizeof(T) < hugePage)
            ::operator delete(memory);
        else
            std::free(memory);
    }

    template <typename U> bool operator==(const LargeArrayAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U> bool operator!=(const LargeArrayAllocator<U>&) const noexcept
    {
        return false;
    }

private:
    static constexpr std::size_t hugePage = std::size_t(2) << 20;
};

template <typename T> using LargeArray = std::vector<T, LargeArrayAllocator<T>>;
