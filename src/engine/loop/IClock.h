#pragma once

namespace bw::engine {

// The source of real time for the frame loop: seconds since an arbitrary start.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

}  // namespace bw::engine
