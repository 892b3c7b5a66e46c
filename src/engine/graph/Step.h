#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace bw::engine {

// What a flow waits for before it goes on.
struct WaitRequest {
    enum class Kind { Seconds, NextFrame, Until, Await };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    TimeKind clock = TimeKind::Scaled;
    int conditionPort = -1;  // Until: the bool input read once per frame
    Task<void> awaited;      // Await: a running call
};

// What a node tells the flow that entered it.
struct Step {
    enum class Kind { Next, Call, Wait, End };
    Kind kind = Kind::End;
    int port = -1;
    std::unique_ptr<WaitRequest> wait;

    // Go on at the flow output `port`.
    static Step Next(int port) { return {Kind::Next, port, nullptr}; }
    // Run the chain at output `port`, then resume this node (with the flow's scratch frame).
    static Step Call(int port) { return {Kind::Call, port, nullptr}; }
    // Wait, then go on at output `port`.
    static Step Wait(WaitRequest request, int port) {
        return {Kind::Wait, port, std::make_unique<WaitRequest>(std::move(request))};
    }
    static Step End() { return {}; }
};

}  // namespace bw::engine
