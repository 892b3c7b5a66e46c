/*
 * Adds an installer that registers the scope's AudioController for injection and connects the
 * audio listener to the ads service. The connection waits for a build callback, because the
 * service can be resolved only when the container is complete. Either component may be absent, and
 * then its part is skipped.
 */
#include "ui/audio/AudioControllerRow.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "logic/startup/ControllerInstallers.h"
#include "monetisation/ads/AdsController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/FocusedApplicationAudioListener.h"

namespace bw {

void AudioControllerRow::Add(ControllerInstallers& installers) {
    installers.AddFromScope(Row, [](engine::ContainerBuilder& builder, engine::SceneObject& scope) {
        if (auto* controller = scope.GetComponentInChildren<AudioController>(true))
            builder.RegisterComponent(*controller);
        // The ads service comes in a later row: the listener meets it once the scope is built.
        if (auto* listener = scope.GetComponentInChildren<FocusedApplicationAudioListener>(true)) {
            // The callback runs later, when the listener may already be destroyed; a handle then
            // gives null where a captured raw pointer would dangle.
            engine::Handle<FocusedApplicationAudioListener> handle(listener);
            builder.RegisterBuildCallback([handle](engine::Container& container) {
                FocusedApplicationAudioListener* alive = handle.Get();
                if (auto* ads = container.TryResolve<AdsController>(); ads && alive) alive->Listen(*ads);
            });
        }
    });
}

}  // namespace bw
