// The coroutine library types under their standard names. Older standard libraries (libc++ 13,
// as the WebAssembly toolchain ships) keep them in <experimental/coroutine>; there they are
// brought into std so that the task code reads the same everywhere.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
