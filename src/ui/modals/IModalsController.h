#pragma once

#include <typeindex>
#include <vector>

#include "engine/objects/Component.h"
#include "foundation/Listener.h"
#include "ui/modals/IModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalComponentType.h"
#include "ui/modals/ModalInfo.h"

namespace bw {

// A reaction to the opening of a screen that carries a component of type T: the screen and that component.
template <class T>
using ShowReaction = Listener<IModal&, T&>;

// The modal stack as screens, widgets and lessons use it: opening screens with their arguments (each new
// screen gets a scope of its own in which they are registered), and the reactions to openings.
class IModalsController {
public:
    using Arguments = std::vector<ModalArgument>;

    virtual ~IModalsController() = default;

    // Bottom first.
    virtual std::vector<IModal*> Stack() const = 0;
    // A new screen from the description's template; it joins the stack at its start step. Throws
    // std::invalid_argument for a description without a template.
    virtual IModal* Show(const IModalInfo& modalInfo, Arguments arguments) = 0;
    // As above, then the new screen's component of that class on its root, after the show reactions of the
    // class ran; nullptr (logged) when the root has none, the screen staying open.
    virtual engine::Component* Show(const IModalInfo& modalInfo,
                                    const ModalComponentType& uniqueModalComponent, Arguments arguments) = 0;
    // An open reusable screen that carries the class, else a new one from the one template that carries
    // it; nullptr (logged) when no template does.
    virtual engine::Component* Show(const ModalComponentType& component, Arguments arguments) = 0;

    template <class T>
    T* Show(const IModalInfo& modalInfo, Arguments arguments = {}) {
        return dynamic_cast<T*>(Show(modalInfo, ModalComponentType::Of<T>(), std::move(arguments)));
    }
    template <class T>
    T* Show(Arguments arguments = {}) {
        return dynamic_cast<T*>(Show(ModalComponentType::Of<T>(), std::move(arguments)));
    }

    // The same reaction added twice runs twice; forgetting removes the first entry of that key.
    template <class T>
    void ListenShow(ShowReaction<T> reaction) {
        if (!reaction) return;
        ListenShow(std::type_index(typeid(T)),
                   Listener<IModal&, engine::Component&>(
                       reaction.key, reaction.life,
                       [call = std::move(reaction.call)](IModal& modal, engine::Component& component) {
                           call(modal, static_cast<T&>(component));
                       }));
    }
    template <class T>
    void ForgetShow(ListenerKey reaction) {
        ForgetShow(std::type_index(typeid(T)), reaction);
    }

protected:
    virtual void ListenShow(std::type_index type, Listener<IModal&, engine::Component&> reaction) = 0;
    virtual void ForgetShow(std::type_index type, ListenerKey reaction) = 0;
};

}  // namespace bw
