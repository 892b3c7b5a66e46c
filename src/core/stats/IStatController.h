#pragma once

#include <memory>
#include <string>

#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// A custom controller that computes a statistic.
class IStatController {
public:
    virtual ~IStatController() = default;
    virtual std::string Id() const = 0;
    // The statistic, or null while the controller has none.
    virtual std::shared_ptr<IReadOnlyReactive<double>> Current() const = 0;
};

class IWritableStatController : public IStatController {
public:
    // Hands the controller the statistic it writes (the stats controller's saved number).
    virtual void SetCurrent(std::shared_ptr<ReactiveValue<double>> current) = 0;
};

}  // namespace bw
