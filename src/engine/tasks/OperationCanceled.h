#pragma once

#include <exception>

namespace bw::engine {

// Ends a task whose wait was cancelled. It is the normal end of cancelled work, so task boundaries do
// not log it as an error.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace bw::engine
