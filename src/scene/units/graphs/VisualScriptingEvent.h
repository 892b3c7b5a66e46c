#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/graph/GraphEventBus.h"
#include "engine/graph/NodeRegistry.h"
#include "scene/units/graphs/GraphArgument.h"

namespace bw {

// The base of every graph event class: one, two or three arguments, each given to the graphs in a value
// output named by the class (`Arg1Name`, `Arg2Name`, `Arg3Name`) and typed by the argument. The hook the
// nodes hear is the class's own name (`Name`), with no target and no tag, so every node of the class in
// every graph hears every raise; the subject of the event travels in the outputs.
template <class TSelf, class... TArgs>
requires(sizeof...(TArgs) >= 1 && sizeof...(TArgs) <= 3) class VisualScriptingEvent {
public:
    // Raises the event for every listening node of the class.
    static void Trigger(engine::GraphEventBus& bus, const TArgs&... args) {
        const std::array<engine::GraphValue, sizeof...(TArgs)> values{GraphArgument::From(args)...};
        bus.Raise(TSelf::Name, values);
    }
    // Raises the event only for the nodes of graphs on `target`.
    static void Trigger(engine::GraphEventBus& bus, const engine::SceneObject& target, const TArgs&... args) {
        const std::array<engine::GraphValue, sizeof...(TArgs)> values{GraphArgument::From(args)...};
        bus.Raise(target, TSelf::Name, values);
    }

    // The node kind of the class: the event node's flow output, then one value output per argument.
    static void Register(engine::NodeRegistry& registry) { registry.RegisterEvent(TSelf::Name, Outputs()); }

    static std::vector<std::pair<std::string, engine::ValueSpec>> Outputs() {
        const std::array<const char*, sizeof...(TArgs)> names = ArgNames();
        const std::array<engine::ValueSpec, sizeof...(TArgs)> specs{GraphArgument::SpecOf<TArgs>()...};
        std::vector<std::pair<std::string, engine::ValueSpec>> outputs;
        for (size_t i = 0; i < names.size(); ++i) outputs.emplace_back(names[i], specs[i]);
        return outputs;
    }

private:
    static constexpr std::array<const char*, sizeof...(TArgs)> ArgNames() {
        if constexpr (sizeof...(TArgs) == 1) {
            return {TSelf::Arg1Name};
        } else if constexpr (sizeof...(TArgs) == 2) {
            return {TSelf::Arg1Name, TSelf::Arg2Name};
        } else {
            return {TSelf::Arg1Name, TSelf::Arg2Name, TSelf::Arg3Name};
        }
    }
};

}  // namespace bw
