#pragma once
// The coroutine support of the standard library, or the experimental one where only that exists
// (the web toolchain's library predates the standard header).

#if __has_include(<coroutine>)
#include <coroutine>
namespace veldt::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace veldt::co
#else
#include <experimental/coroutine>
namespace veldt::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace veldt::co
#endif
