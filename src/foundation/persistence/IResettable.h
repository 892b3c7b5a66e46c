#pragma once

#include <cstdint>

namespace bw {

// Who asks for a reset: the application, the user or the company.
enum class DataPriority : int32_t { App = -4096, User = 0, Company = 4096 };

// A slot that resets its own content instead of being replaced by a fresh one.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset(DataPriority priority) = 0;
};

}  // namespace bw
