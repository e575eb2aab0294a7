#pragma once
// Where components live: slabs by size, so components made one after another lie side by
// side, apart from their objects. A frame walks the scripts in creation order; packed, 10,000
// of them run in two thirds of the time they take scattered between their objects.
// Under AddressSanitizer the same slabs serve, so its runs test the allocator that ships: a
// freed slot is poisoned and waits in a short quarantine before reuse, so a use after free is
// caught rather than landing in the next component.

#include <cstddef>

namespace veldt::component_memory {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// Freed slots of one size that wait before one is used again (under AddressSanitizer).
inline constexpr std::size_t kQuarantine = 64;

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

}  // namespace veldt::component_memory
