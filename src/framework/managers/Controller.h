#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"
#include "foundation/ClassName.h"

namespace bw {

// The base of a controller that owns one configuration asset, its Info, and (in the second form,
// Controller<TInfo, TSlot>) one saved record, its Slot, which it shares with the save storage.
template <class TInfo, class... TSlot>
class Controller;

template <class TInfo>
class Controller<TInfo> {
public:
    explicit Controller(TInfo& info) : info(info) {}
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    TInfo& Info() const { return info; }

protected:
    // "{0}: {1}" with the concrete class's short name and the message; the Info asset is the context.
    void Log(std::string_view message) const { engine::Log::Info(Line(message), Context()); }
    void Warn(std::string_view message) const { engine::Log::Warning(Line(message), Context()); }
    void Error(std::string_view message) const { engine::Log::Error(Line(message), Context()); }

private:
    std::string Line(std::string_view message) const {
        return ShortClassName(typeid(*this)) + ": " + std::string(message);
    }
    std::string Context() const {
        if constexpr (std::is_base_of_v<engine::Asset, TInfo>) {
            return info.AssetPath();
        } else {
            return {};
        }
    }

    TInfo& info;
};

template <class TInfo, class TSlot>
class Controller<TInfo, TSlot> : public Controller<TInfo> {
public:
    Controller(TInfo& info, TSlot& slot) : Controller<TInfo>(info), slot(slot) {}

    // Owned by the save storage; the controller never frees it.
    TSlot& Slot() const { return slot; }

private:
    TSlot& slot;
};

}  // namespace bw
