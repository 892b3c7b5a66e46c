/*
 * Interface through which the log hands entries to an output.
 */
#pragma once

#include "engine/log/LogEntry.h"

namespace bw::engine {

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace bw::engine
