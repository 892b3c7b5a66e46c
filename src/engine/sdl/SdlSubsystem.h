#pragma once

#include <cstdint>

namespace bw::engine {

// Holds one SDL subsystem (video, audio) initialised for as long as it lives; SDL counts nested holds.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool Ok() const { return ok; }

private:
    uint32_t flags;
    bool ok;
};

}  // namespace bw::engine
