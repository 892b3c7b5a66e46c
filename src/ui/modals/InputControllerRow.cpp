/*
 * Registers the back key's controller as an entry point that can also be resolved by its class;
 * the callbacks capture the input by reference, so it must outlive them.
 */
#include "ui/modals/InputControllerRow.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "logic/startup/ControllerInstallers.h"
#include "ui/modals/InputController.h"

namespace bw {

void InputControllerRow::Add(ControllerInstallers& installers, engine::Input& input) {
    installers.Add(Row, [&input](engine::ContainerBuilder& builder) {
        builder
            .RegisterEntryPoint<InputController>(
                [&input](engine::Container&) { return std::make_shared<InputController>(input); })
            .AsSelf();
    });
}

}  // namespace bw
