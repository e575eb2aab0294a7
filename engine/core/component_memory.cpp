#include "engine/core/component_memory.h"

#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace veldt::component_memory {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // bigger components are rare: the global allocator
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeSlot {
  FreeSlot* next;
};

// One size class: slots carved from slabs, freed slots kept for reuse. Slabs are never returned.
struct SizeClass {
  FreeSlot* free = nullptr;
  std::byte* next = nullptr;  // the rest of the newest slab
  std::byte* end = nullptr;
  std::deque<void*> quarantine;  // under AddressSanitizer: freed slots, oldest first
};

struct Slabs {
  std::mutex mutex;
  SizeClass classes[kLargest / kGrain];
  std::vector<std::unique_ptr<std::byte[]>> slabs;
};

// Never destroyed: components of static worlds may outlive any static here.
Slabs& slabs() {
  static Slabs* s = new Slabs;
  return *s;
}

std::size_t class_of(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  Slabs& s = slabs();
  const std::size_t slot = (class_of(size) + 1) * kGrain;
  std::lock_guard lock(s.mutex);
  SizeClass& c = s.classes[class_of(size)];
  if (kSanitized && c.quarantine.size() > kQuarantine) {
    void* p = c.quarantine.front();
    c.quarantine.pop_front();
    ASAN_UNPOISON_MEMORY_REGION(p, size);
    return p;
  }
  if (c.free) {
    FreeSlot* p = c.free;
    c.free = p->next;
    return p;
  }
  if (c.next == nullptr || c.end - c.next < std::ptrdiff_t(slot)) {
    s.slabs.push_back(std::make_unique<std::byte[]>(kSlabBytes));
    c.next = s.slabs.back().get();
    c.end = c.next + kSlabBytes;
    // Slots are opened as they are handed out: a read past a component's end is caught.
    ASAN_POISON_MEMORY_REGION(c.next, kSlabBytes);
  }
  void* p = c.next;
  c.next += slot;
  ASAN_UNPOISON_MEMORY_REGION(p, size);
  return p;
}

void release(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  Slabs& s = slabs();
  std::lock_guard lock(s.mutex);
  SizeClass& c = s.classes[class_of(size)];
  if (kSanitized) {
    ASAN_POISON_MEMORY_REGION(p, (class_of(size) + 1) * kGrain);
    c.quarantine.push_back(p);
    return;
  }
  c.free = new (p) FreeSlot{c.free};
}

}  // namespace veldt::component_memory
