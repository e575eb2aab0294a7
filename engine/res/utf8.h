#pragma once
// UTF-8 as text files and stored strings must be: well-formed, shortest form, no surrogates.

#include <string_view>

namespace veldt {

bool valid_utf8(std::string_view text);

}  // namespace veldt
