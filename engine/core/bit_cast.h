#pragma once
// std::bit_cast, which the web build's C++ library (emscripten 3.1.6) lacks.

#include <cstring>
#include <type_traits>

namespace veldt {

template <class To, class From>
To bit_cast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace veldt
