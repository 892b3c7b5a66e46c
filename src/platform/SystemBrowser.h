#pragma once

#include <string>

namespace bw::platform {

// Opens web addresses in the system's browser. A world service; tests put one in its place that keeps
// the addresses.
class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    // False (logged) when the system cannot open it.
    virtual bool Open(const std::string& url);
};

}  // namespace bw::platform
