#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/component_memory.h"

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace veldt {
namespace {

// Slots of every size class stay aligned and apart, freed ones come back, and sizes the slabs
// do not take pass through.
TEST(ComponentMemory, SlotsAreAlignedApartAndReused) {
  struct Held {
    void* p;
    std::size_t size;
    unsigned char fill;  // its own mark, over the whole slot
  };
  std::vector<Held> held;
  for (std::size_t size : {1, 16, 17, 40, 48, 200, 1000, 1024, 1025, 5000})
    for (int i = 0; i < 3000; ++i) {
      void* p = component_memory::allocate(size);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
      const auto fill = static_cast<unsigned char>(held.size() % 251 + 1);
      std::memset(p, fill, size);
      held.push_back({p, size, fill});
    }
  for (const Held& a : held)  // no two slots overlap: each still holds its own mark
    for (std::size_t k = 0; k < a.size; k += 7)
      ASSERT_EQ(static_cast<unsigned char*>(a.p)[k], a.fill);
  std::set<void*> freed;
  for (size_t i = 0; i < held.size(); i += 2) {
    component_memory::release(held[i].p, held[i].size);
    freed.insert(held[i].p);
  }
  void* again = component_memory::allocate(48);
  EXPECT_TRUE(freed.count(again));
  component_memory::release(again, 48);
  for (size_t i = 1; i < held.size(); i += 2) component_memory::release(held[i].p, held[i].size);
}

// Under AddressSanitizer a freed slot is poisoned, so touching it is reported, and it waits
// behind the quarantine before it is handed out again.
TEST(ComponentMemory, AFreedSlotIsPoisonedAndWaitsBeforeReuse) {
  if (!component_memory::kSanitized) GTEST_SKIP() << "poisoning is for sanitizer builds";
#ifdef ASAN_POISON_MEMORY_REGION
  void* freed = component_memory::allocate(72);
  component_memory::release(freed, 72);
  EXPECT_TRUE(__asan_address_is_poisoned(freed));
  EXPECT_DEATH(static_cast<volatile char*>(freed)[8] = 1, "use-after-poison");
  std::vector<void*> later;
  for (std::size_t i = 0; i < component_memory::kQuarantine; ++i) {
    later.push_back(component_memory::allocate(72));
    EXPECT_NE(later.back(), freed);
    EXPECT_FALSE(__asan_address_is_poisoned(later.back()));
  }
  for (void* p : later) component_memory::release(p, 72);
#endif
}

}  // namespace
}  // namespace veldt
