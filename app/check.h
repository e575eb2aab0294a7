#pragma once
// `veldt check`: loads every scene of the catalogue and reports each error.

#include <iosfwd>

#include "app/runtime.h"

namespace veldt {

// 0 when every scene loads, 2 when any fails (each error on `err`).
int run_check(const RuntimeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace veldt
