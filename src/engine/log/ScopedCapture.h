#pragma once

#include <memory>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace bw::engine {

// Captures the log for the lifetime of the object (a test's scope).
class ScopedCapture {
public:
    ScopedCapture() : sink(std::make_shared<CaptureSink>()) { Log::AddSink(sink); }
    ~ScopedCapture() { Log::RemoveSink(sink); }
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    CaptureSink& operator*() const { return *sink; }
    CaptureSink* operator->() const { return sink.get(); }

private:
    std::shared_ptr<CaptureSink> sink;
};

}  // namespace bw::engine
