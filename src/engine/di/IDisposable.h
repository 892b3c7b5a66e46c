#pragma once

namespace bw::engine {

// A service of a container scope that releases what it holds: called when the scope that created it is
// disposed, in reverse order of creation.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace bw::engine
