#include "ui/audio/AudioControllerRow.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/SceneObject.h"
#include "logic/startup/ControllerInstallers.h"
#include "ui/audio/AudioController.h"

namespace bw {

void AudioControllerRow::Add(ControllerInstallers& installers) {
    installers.AddFromScope(Row, [](engine::ContainerBuilder& builder, engine::SceneObject& scope) {
        if (auto* controller = scope.GetComponentInChildren<AudioController>(true))
            builder.RegisterComponent(*controller);
    });
}

}  // namespace bw
