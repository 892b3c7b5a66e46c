#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/tasks/CancellationToken.h"

namespace bw {

// The undo steps of one behaviour of a body and of the behaviours it runs inside itself (an interaction at
// a stop of a use's path), undone last first: a nested behaviour's changes go before the outer ones, so
// the body ends as it was before the outer behaviour began, whichever way it ends.
class UndoStack {
public:
    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack() { Unwind(0); }

    size_t Depth() const { return steps.size(); }
    void Push(std::function<void()> step) { steps.push_back(std::move(step)); }
    // Runs the steps pushed since the stack had `depth` of them, last first; a step may push no other.
    void Unwind(size_t depth) {
        while (steps.size() > depth) {
            std::function<void()> step = std::move(steps.back());
            steps.pop_back();
            step();
        }
    }

private:
    std::vector<std::function<void()>> steps;
};

// The undo steps of one behaviour that also run the moment its token is cancelled: inside the
// cancellation, before the behaviour that cancelled it changes anything, and not again when the routine
// then ends.
class CancelUndo {
public:
    explicit CancelUndo(const engine::CancellationToken& token)
        : onCancel(token.Register([this] { steps.Unwind(0); })) {}
    CancelUndo(const CancelUndo&) = delete;
    CancelUndo& operator=(const CancelUndo&) = delete;
    ~CancelUndo() {
        onCancel.Reset();
        steps.Unwind(0);
    }

    UndoStack& Steps() { return steps; }
    void Undo() { steps.Unwind(0); }

private:
    UndoStack steps;
    engine::Subscription onCancel;
};

}  // namespace bw
