/*
 * Makes the held type's name readable with the C++ ABI's demangler, and falls back to the mangled
 * name when that fails.
 */
#include "shell/window_params.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tripod {

std::string WindowParams::typeName() const {
  const char* mangled = params_.type().name();
  int status = 0;
  // The demangler allocates with `malloc`, so the buffer needs `std::free`.
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                             &std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace tripod
