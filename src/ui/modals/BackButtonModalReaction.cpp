/*
 * Runs a configured list of reactions when the back key is pressed, provided that this object's
 * screen is on top of the modal stack. Injection supplies the key source and the stack, Awake
 * finds the screen on the same object, and Start subscribes. The subscription is dropped on
 * destruction.
 */
#include "ui/modals/BackButtonModalReaction.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/InputController.h"
#include "ui/modals/QuitModal.h"

namespace bw {

// Stored by their names, as content authors write them.
void BackButtonModalReaction::Fields(engine::FieldVisitor& v) {
    // Filled only when saving; when loading, the visitor fills it and the loop below turns the
    // names back into values.
    std::vector<std::string> names;
    if (!v.IsLoading()) {
        for (Reaction reaction : reactions) names.push_back(reaction == Reaction::Hide ? "Hide" : "ShowQuit");
    }
    v("reactions", names);
    if (!v.IsLoading()) return;
    reactions.clear();
    for (const std::string& name : names) {
        if (name == "Hide") {
            reactions.push_back(Reaction::Hide);
        } else if (name == "ShowQuit") {
            reactions.push_back(Reaction::ShowQuit);
        } else {
            // An unknown name is skipped, and the remaining reactions keep their order.
            engine::Log::Error("Unknown back key reaction '" + name + "'", "BackButtonModalReaction");
        }
    }
}

void BackButtonModalReaction::Inject(engine::Container& container) {
    // May be null, in which case Start logs an error and the screen does not react to the key.
    input = container.TryResolve<InputController>();
    modals = &container.Resolve<IModalsController>();
}

void BackButtonModalReaction::Awake() {
    modal = Object().GetComponent<IModal>();
}

void BackButtonModalReaction::Start() {
    if (!input) {
        engine::Log::Error("No back key to react to", Object().Name());
        return;
    }
    back = input->OnBack().Subscribe(
        Listener<>(ListenerKey::Of<&BackButtonModalReaction::OnBack>(this), Life(), [this] { OnBack(); }));
}

void BackButtonModalReaction::OnDestroy() {
    back.Reset();
}

void BackButtonModalReaction::OnBack() {
    // Each reaction checks the stack again for itself, so an earlier one that changes the top
    // affects those after it.
    for (Reaction reaction : reactions) {
        if (reaction == Reaction::Hide) {
            Hide();
        } else {
            ShowQuit();
        }
    }
}

bool BackButtonModalReaction::IsTop() const {
    // Also guards the callers, which use modal and modals without checking them.
    if (!modal || !modals) return false;
    const std::vector<IModal*> stack = modals->Stack();
    return !stack.empty() && stack.back() == modal;
}

void BackButtonModalReaction::Hide() {
    if (IsTop()) modal->Hide();
}

void BackButtonModalReaction::ShowQuit() {
    if (IsTop()) modals->Show<QuitModal>();
}

}  // namespace bw
