// The type of the exception being handled, inside a catch (...): nullptr where the runtime cannot
// tell (the browser build's exception runtime does not name them).
#pragma once

#include <typeinfo>

#if !defined(__EMSCRIPTEN__)
#include <cxxabi.h>
#endif

namespace engine {

inline const std::type_info* CurrentExceptionType() {
#if defined(__EMSCRIPTEN__)
  return nullptr;
#else
  return abi::__cxa_current_exception_type();
#endif
}

}  // namespace engine
