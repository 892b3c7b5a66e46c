#pragma once

namespace bw {

namespace engine {
class SceneObject;
}  // namespace engine

class CameraController;
class IModalsController;

// What the pop-ups of new rooms and talents do with the HUD and the camera around their show.
namespace PopupCamera {

// The HUD's object when it is open below `self`, switched off; none otherwise.
engine::SceneObject* HideHud(IModalsController* modals, const engine::SceneObject& self);
// Cancels any running move and targets the object at the screen's centre, at its own size.
void Focus(CameraController* camera, engine::SceneObject& target);
// Leaves the camera on the object at the default zoom and gives it back to the player.
void Settle(CameraController* camera, const engine::SceneObject* target);

}  // namespace PopupCamera

}  // namespace bw
