/*
 * Replaces the global operator new and delete so that the program's heap use can be read at run
 * time. Hole stores each block's requested size in front of it and adds it to the shared counters;
 * Gib reads that size back to subtract it. The counters are atomic, so threads may allocate at
 * once.
 */
#include "bench/Heapzaehler.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> lebend{0};
std::atomic<std::size_t> spitze{0};
std::atomic<std::size_t> anzahl{0};

// Each block's size before it, in a header that keeps the alignment.
constexpr std::size_t Kopf = alignof(std::max_align_t);

void* Hole(std::size_t n)
{
    auto* block = static_cast<unsigned char*>(std::malloc(n + Kopf));
    if (!block)
        return nullptr;
    *reinterpret_cast<std::size_t*>(block) = n;
    anzahl.fetch_add(1);
    // fetch_add returns the value before: with 100 bytes live and n = 20, jetzt is 120.
    const std::size_t jetzt = lebend.fetch_add(n) + n;
    std::size_t alt = spitze.load();
    // A failed exchange reloads alt, so the loop ends once another thread's peak is as high.
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
    return block + Kopf;
}

void Gib(void* p) noexcept
{
    if (!p)
        return;
    auto* block = static_cast<unsigned char*>(p) - Kopf;
    lebend.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = Hole(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return Hole(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return Hole(n);
}
void operator delete(void* p) noexcept
{
    Gib(p);
}
void operator delete[](void* p) noexcept
{
    Gib(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Gib(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Gib(p);
}

namespace heap {

std::size_t Lebend()
{
    return lebend.load();
}

std::size_t Spitze()
{
    return spitze.load();
}

std::size_t Anzahl()
{
    return anzahl.load();
}

void Rueckstellen()
{
    // Blocks still live count towards the next peak, so it restarts from them, not from zero.
    spitze.store(lebend.load());
    anzahl.store(0);
}

} // namespace heap
