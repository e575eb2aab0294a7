#pragma once
// The bits of a value read as another type of the same size (the web build's standard library
// has no std::bit_cast yet).

#include <cstring>
#include <type_traits>

namespace veldt {

template <class To, class From>
To bit_copy(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace veldt
