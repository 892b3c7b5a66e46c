#include "foundation/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace bw {

std::string StackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string stack;
    for (int i = 1; symbols && i < count; ++i) {
        stack += symbols.get()[i];
        stack += '\n';
    }
    return stack;
}

}  // namespace bw
