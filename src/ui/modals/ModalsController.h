/*
 * Opens screens and keeps the order of the open ones. When a new screen is needed, Start and the
 * Show overloads that name a component class end in the Show that takes just a description and
 * arguments, which copies the template, builds the scope and injects the copy. No Show touches the
 * stack itself: it changes only in PushTop and Pop, which renumber the screens and then raise the
 * change event with the live list. Show reactions run after injection, and only for a new screen
 * opened by component class.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/IStartable.h"
#include "engine/log/Log.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "foundation/Event.h"
#include "foundation/ExtensionsObject.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalScope.h"
#include "ui/modals/ModalsInfo.h"

namespace bw {

// The stack of open screens of one UI scope, top last. It copies screens from the catalogue's templates
// into the UI's scene, gives each a child scope of the UI scope that holds the screen and its arguments,
// injects the copy from it, runs the show reactions, and keeps every stacked screen's draw order and name
// after its position. Its start opens the scene's first screen. Main thread only.
template <class TModal>
class ModalsController final : public IModalsController, public engine::IStartable {
public:
    using IModalsController::ForgetShow;
    using IModalsController::ListenShow;
    using IModalsController::Show;

    // `container` is the UI scope; screens are made in `world`, in `home` (the UI's scene).
    ModalsController(engine::Container& container, engine::World& world, engine::Scene& home)
        : container(container),
          info(container.Resolve<ModalsInfo>()),
          world(world),
          home(&home),
          homeLife(home.Life()) {}

    // A snapshot: later pushes and pops do not alter it, unlike the list that TypedStack returns.
    std::vector<IModal*> Stack() const override { return {stack.begin(), stack.end()}; }
    // The live list, bottom first.
    const std::vector<TModal*>& TypedStack() const { return stack; }
    Event<const std::vector<TModal*>&>& OnStackChanged() { return onStackChanged; }
    TModal* StackTop() const { return stack.empty() ? nullptr : stack.back(); }
    engine::LifetimeRef Life() const { return lifetime.Ref(); }

    // The lowest open screen whose root carries a T (or a class derived from it), reusable or not.
    template <class T>
    bool TryGetModal(TModal*& modal) const {
        for (TModal* open : stack) {
            if (open->SceneObject().template GetComponent<T>()) {
                modal = open;
                return true;
            }
        }
        modal = nullptr;
        return false;
    }

    // Opens the first screen of the UI's scene.
    void Start() override {
        // The scene may have ended before the start, so its life is checked before the raw pointer
        // is used.
        const std::string scene = homeLife.IsAlive() ? home->Name() : std::string();
        const ModalInfo& initial = info.InitialModal(scene);
        if (!initial.Template()) {
            engine::Log::Error("No first screen for scene '" + scene + "'", "ModalsController");
            return;
        }
        Show(initial, Arguments{});
    }

    // Throws when the description has no template, but returns nullptr when the copy cannot be
    // made or carries no TModal, so callers must check the result.
    IModal* Show(const IModalInfo& modalInfo, Arguments arguments) override {
        const engine::Template* source = modalInfo.Template();
        if (!source) throw std::invalid_argument("A screen description without a template");
        engine::SceneObject* copy = source->Instantiate(world, nullptr);
        if (!copy) return nullptr;
        // A copy already in the UI's scene is not moved; if that scene is gone, the copy stays
        // where it was made.
        if (homeLife.IsAlive() && &copy->GetScene() != home) world.MoveToScene(*copy, *home);
        TModal* modal = copy->GetComponent<TModal>();
        if (!modal) {
            engine::Log::Error("Screen template '" + source->File() + "' has no screen component",
                               "ModalsController");
            // Without a screen component the copy could never enter the stack, so it is removed at
            // once.
            world.Destroy(*copy);
            return nullptr;
        }
        auto scope = container.CreateChild(copy->Name(), [&](engine::ContainerBuilder& builder) {
            builder.RegisterComponent(*modal).template As<IModal, TModal>();
            RegisterArguments(builder, arguments);
        });
        // Taken before the move below, which empties the pointer; the container itself stays at
        // its address, now owned by the ModalScope.
        engine::Container& screenScope = *scope;
        copy->AddComponent<ModalScope>(std::move(scope));
        screenScope.InjectObject(*copy);
        return modal;
    }

    engine::Component* Show(const IModalInfo& modalInfo, const ModalComponentType& uniqueModalComponent,
                            Arguments arguments) override {
        IModal* modal = Show(modalInfo, std::move(arguments));
        if (!modal) return nullptr;
        engine::Component* component = uniqueModalComponent.find(modal->SceneObject());
        if (!component) {
            engine::Log::Error("Modal " + Describe(modalInfo) + " has no " + uniqueModalComponent.name,
                               "ModalsController");
            return nullptr;
        }
        // Looked up by the class that was asked for, not by the class of the component found: a
        // reaction to a derived class does not run when its base was requested.
        const auto found = showReactions.find(uniqueModalComponent.type);
        if (found != showReactions.end()) {
            // A reaction may add or forget reactions: the ones registered now run, in order.
            const auto reactions = found->second;
            for (const auto& reaction : reactions) {
                // Checked right before each call, because an earlier reaction may have ended the
                // owner of a later one.
                if (reaction.life.IsAlive()) reaction.call(*modal, *component);
            }
        }
        return component;
    }

    // Reuse comes first: the lowest reusable screen with the component is returned as it stands,
    // so the arguments go unused, no reaction runs and its place in the stack stays the same.
    engine::Component* Show(const ModalComponentType& component, Arguments arguments) override {
        for (TModal* open : stack) {
            if (!open->IsReusable()) continue;
            if (engine::Component* reused = component.find(open->SceneObject())) return reused;
        }
        const ModalInfo* found = nullptr;
        // The catalogue knows exact classes only, while the search above also accepts derived
        // ones.
        if (info.TryGet(component.type, found)) return Show(*found, component, std::move(arguments));
        engine::Log::Error("Unknown modal with behaviour '" + component.name + "'", "ModalsController");
        return nullptr;
    }

    // A screen already in the stack is moved rather than added twice: with A, B, C open, pushing A
    // gives B, C, A. The renumbering comes before the event, so listeners see the final draw
    // orders.
    void PushTop(TModal& modal) {
        const auto at = std::find(stack.begin(), stack.end(), &modal);
        if (at != stack.end()) stack.erase(at);
        stack.push_back(&modal);
        RecalculateDrawOrder();
        onStackChanged.Raise(stack);
    }

    // The screen may lie anywhere in the stack; those above it move down one position. The event
    // is raised even if the screen was not in the stack.
    void Pop(TModal& modal) {
        if (std::erase(stack, &modal) > 0) RecalculateDrawOrder();
        onStackChanged.Raise(stack);
    }

protected:
    void ListenShow(std::type_index type, Listener<IModal&, engine::Component&> reaction) override {
        showReactions[type].push_back(std::move(reaction));
    }
    // Removes the earliest reaction with this key, so one added twice needs two calls. An
    // anonymous key removes nothing; such a reaction falls silent when its life ends.
    void ForgetShow(std::type_index type, ListenerKey reaction) override {
        const auto found = showReactions.find(type);
        if (found == showReactions.end() || reaction.IsAnonymous()) return;
        auto& list = found->second;
        const auto at =
            std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.key == reaction; });
        if (at != list.end()) list.erase(at);
    }

private:
    static std::string Describe(const IModalInfo& modalInfo) {
        if (const auto* described = dynamic_cast<const ModalInfo*>(&modalInfo)) return described->ToString();
        return modalInfo.Template() ? modalInfo.Template()->File() : std::string("none");
    }

    // Each argument goes under the types that no other argument of the call carries.
    static void RegisterArguments(engine::ContainerBuilder& builder, const Arguments& arguments) {
        // The first pass maps each type to its sole carrier, or to nullptr once a second one
        // appears. With X known as Base and X, and Y as Base and Y, Base is marked nullptr, so the
        // second pass registers X as X and Y as Y, and nothing as Base.
        std::unordered_map<std::type_index, const void*> sharedArgumentTypes;
        for (const ModalArgument& argument : arguments) {
            for (const ModalArgument::Kind& kind : argument.Kinds()) {
                const auto [entry, added] = sharedArgumentTypes.emplace(kind.type, argument.Object());
                if (!added) entry->second = nullptr;
            }
        }
        for (const ModalArgument& argument : arguments) {
            for (const ModalArgument::Kind& kind : argument.Kinds()) {
                // An argument's object is never null, so a type marked nullptr matches no
                // argument.
                if (sharedArgumentTypes[kind.type] == argument.Object()) kind.registerAs(builder);
            }
        }
    }

    void RecalculateDrawOrder() {
        for (size_t i = 0; i < stack.size(); ++i) {
            // With the catalogue's defaults of 1000 and 100, the third screen from the bottom has
            // index 2 and gets 1000 + 100 * 2 = 1200.
            stack[i]->SetDrawOrder(info.ModalsOrderMin() + info.ModalsOrderDelta() * static_cast<int>(i));
            ExtensionsObject::SetNamePostfix(stack[i]->SceneObject(), std::to_string(i));
        }
    }

    engine::Container& container;
    ModalsInfo& info;
    engine::World& world;
    // Not owned; test homeLife before following it.
    engine::Scene* home;
    engine::LifetimeRef homeLife;
    // Borrowed pointers: a screen must be popped before it is destroyed, or the next renumbering
    // would touch a dead object.
    std::vector<TModal*> stack;
    Event<const std::vector<TModal*>&> onStackChanged;
    std::unordered_map<std::type_index, std::vector<Listener<IModal&, engine::Component&>>> showReactions;
    // Declared last and therefore destroyed first, while the stack and the reactions still exist.
    engine::Lifetime lifetime;
};

}  // namespace bw
