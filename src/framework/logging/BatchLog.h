#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "foundation/EngineObjects.h"
#include "framework/logging/LogType.h"

namespace bw {

// Gathers many messages into one log entry, written when the batch ends (Dispose, or its destruction when
// it was never disposed) at the most severe level asked for on the way. With a source the text begins with
// the source's class name, then "[name]: " for an engine object (which becomes the context) or ": ".
class BatchLog {
public:
    BatchLog() = default;
    template <class T>
    explicit BatchLog(const T& source) {
        log = ShortClassName(typeid(source));
        if (auto object = DescribeEngineObject(source)) {
            context = object->context;
            log += "[" + object->name + "]: ";
        } else {
            log += ": ";
        }
    }
    ~BatchLog();
    BatchLog(const BatchLog&) = delete;
    BatchLog& operator=(const BatchLog&) = delete;

    // The message and one space.
    BatchLog& Log(std::string_view message);
    template <class... Args>
    requires(sizeof...(Args) > 0) BatchLog& Log(std::string_view messageFormat, const Args&... formatArgs) {
        return Log(engine::CompositeFormat::Format(messageFormat, formatArgs...));
    }
    // The message and a line break.
    BatchLog& LogLine(std::string_view message);
    template <class... Args>
    requires(sizeof...(Args) > 0) BatchLog& LogLine(std::string_view messageFormat,
                                                    const Args&... formatArgs) {
        return LogLine(engine::CompositeFormat::Format(messageFormat, formatArgs...));
    }

    // Raises the level to `type` when it is more severe than the current one; `force` sets it anyway.
    BatchLog& As(LogType type, bool force = false);
    // Exception 4, error 3, assert 2, warning 1, log 0, any other code 5.
    static int LogPriority(LogType type);

    // Writes the entry when the text is not empty; the text stays, so a second call writes it again.
    void Dispose();

    LogType Type() const { return type; }
    const std::string& Text() const { return log; }

private:
    std::string log;
    std::string context;
    LogType type = LogType::Log;
    bool disposed = false;
};

// A batch begun at its first line, so that a pass with nothing to report writes nothing. The source must
// outlive it.
template <class T>
class LazyBatchLog {
public:
    explicit LazyBatchLog(const T& source) : source(source) {}

    // The batch, begun now if it was not yet, at least at level `type`.
    BatchLog& As(LogType type) {
        if (!batch) batch.emplace(source);
        return batch->As(type);
    }

private:
    const T& source;
    std::optional<BatchLog> batch;
};

}  // namespace bw
