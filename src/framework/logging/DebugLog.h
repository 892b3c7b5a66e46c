#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/CompositeFormat.h"
#include "foundation/EngineObjects.h"
#include "framework/logging/LogType.h"
#include "framework/logging/LogTypeWriter.h"

namespace bw {

// Logs one formatted entry and hands back a value, so a failing branch can log and return in one
// expression: return DebugLog::Return(false, LogType::Error, "{0}::{1} is not implemented", "Mode", mode);
// A context is any object; it points the entry at itself only when it is an engine object.
class DebugLog {
    template <class C>
    static constexpr bool IsContext =
        !std::is_convertible_v<const C&, std::string_view> && !std::is_same_v<C, LogType>;

public:
    template <class T, class... Args>
    static T Return(T result, std::string_view messageFormat, const Args&... args) {
        WriteLog(LogType::Log, {}, engine::CompositeFormat::Format(messageFormat, args...));
        return result;
    }
    template <class T, class C, class... Args>
    requires IsContext<C>
    static T Return(T result, const C& context, std::string_view messageFormat, const Args&... args) {
        return Return(std::move(result), LogType::Log, context, messageFormat, args...);
    }
    template <class T, class... Args>
    static T Return(T result, LogType type, std::string_view messageFormat, const Args&... args) {
        WriteLog(type, {}, engine::CompositeFormat::Format(messageFormat, args...));
        return result;
    }
    template <class T, class C, class... Args>
    requires IsContext<C>
    static T Return(T result, LogType type, const C& context, std::string_view messageFormat,
                    const Args&... args) {
        auto object = DescribeEngineObject(context);
        WriteLog(type, object ? object->context : std::string(),
                 engine::CompositeFormat::Format(messageFormat, args...));
        return result;
    }
};

}  // namespace bw
