#pragma once

#include <cstdio>

#include "engine/log/ILogSink.h"

namespace bw::engine {

// Writes information and above to standard error, with colours when it is a terminal; debug lines stay
// in the log file.
class ConsoleSink final : public ILogSink {
public:
    explicit ConsoleSink(std::FILE* stream = stderr);
    void Write(const LogEntry& entry) override;

private:
    std::FILE* stream;
    bool colours;
};

}  // namespace bw::engine
