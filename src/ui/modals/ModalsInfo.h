#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/modals/ModalInfo.h"

namespace bw {

// The screen catalogue: every screen template, the first screen of each scene, the draw orders of the
// stack, and the template of each component class that only one template root carries, so that a screen
// can be opened by the class of one of its components.
class ModalsInfo final : public engine::Asset {
public:
    struct InitialSceneModal {
        std::string sceneName;
        ModalInfo initialModal;

        void Fields(engine::FieldVisitor& v) {
            v("sceneName", sceneName);
            v("initialModal", initialModal);
        }
    };

    ModalInfo defaultInitialModal;
    std::vector<InitialSceneModal> initialSceneModals;
    std::vector<ModalInfo> modals;

    void Fields(engine::FieldVisitor& v) override;

    // The template that alone carries a component of exactly that class; false when none does.
    bool TryGet(std::type_index modalComponentType, const ModalInfo*& info) const;
    template <class T>
    bool TryGet(const ModalInfo*& info) const {
        return TryGet(std::type_index(typeid(T)), info);
    }
    // The first template of the class map, in its order, whose root object has exactly this name.
    bool TryGet(std::string_view name, const ModalInfo*& info) const;
    // The entry of that scene, else the default.
    const ModalInfo& InitialModal(std::string_view sceneName) const;

    int ModalsOrderMin() const { return modalsOrderMin; }
    int ModalsOrderDelta() const { return modalsOrderDelta; }
    void SetModalsOrder(int min, int delta) {
        modalsOrderMin = min;
        modalsOrderDelta = delta;
    }

    // Builds the class map from `modals`: on load, and after code changed the list.
    void Rebuild();

protected:
    void OnEnable() override { Rebuild(); }

private:
    int modalsOrderMin = 1000;
    int modalsOrderDelta = 100;
    // In the order the classes were first met; entries point into `modals`.
    std::vector<std::pair<std::type_index, const ModalInfo*>> uniqueBehaviouredModals;
};

}  // namespace bw
