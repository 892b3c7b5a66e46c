/*
 * Enters the assets, components and state behaviour of the drawn world, animation and particles in
 * a type registry, each under a fixed name and most with their base type. Bases that are
 * themselves entered here come before the types that name them, so a new type belongs below its
 * base. The names are written out by hand, so renaming a C++ class leaves its registered name as
 * it was.
 */
#include "engine/world/WorldObjectTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/AmbientLight.h"
#include "engine/world/Constraint.h"
#include "engine/world/Light.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace bw::engine::WorldObjectTypes {

void Register(TypeRegistry& types) {
    types.Register<Material>("Engine.World.Material").Base<Asset>();
    types.Register<Mesh>("Engine.World.Mesh").Base<Asset>();
    // Renderer has pure virtual methods, so no object can be exactly this type; the entry is the
    // base that the sprite, mesh, text and particle renderers name.
    types.Register<Renderer>("Engine.World.Renderer").Base<Component>();
    types.Register<SpriteRenderer>("Engine.World.SpriteRenderer").Base<Renderer>();
    types.Register<MeshRenderer>("Engine.World.MeshRenderer").Base<Renderer>();
    types.Register<WorldText>("Engine.World.WorldText").Base<Renderer>();
    types.Register<Light>("Engine.World.Light").Base<Component>();
    types.Register<AmbientLight>("Engine.World.AmbientLight").Base<Component>();
    types.Register<Constraint>("Engine.World.Constraint").Base<Component>();
    types.Register<PositionConstraint>("Engine.World.PositionConstraint").Base<Constraint>();
    types.Register<RotationConstraint>("Engine.World.RotationConstraint").Base<Constraint>();
    types.Register<ParentConstraint>("Engine.World.ParentConstraint").Base<Constraint>();
    types.Register<AnimationClip>("Engine.Animation.AnimationClip").Base<Asset>();
    // The shared base of the plain and the override controller, entered ahead of both.
    types.Register<RuntimeAnimatorController>("Engine.Animation.RuntimeAnimatorController").Base<Asset>();
    types.Register<AnimatorController>("Engine.Animation.AnimatorController")
        .Base<RuntimeAnimatorController>();
    types.Register<AnimatorOverrideController>("Engine.Animation.AnimatorOverrideController")
        .Base<RuntimeAnimatorController>();
    // Entered without a base, unlike the other types here.
    types.Register<StateBehaviour>("Engine.Animation.StateBehaviour");
    types.Register<Animator>("Engine.Animation.Animator").Base<Component>();
    types.Register<ParticleSystem>("Engine.Particles.ParticleSystem").Base<Component>();
    types.Register<ParticleRenderer>("Engine.Particles.ParticleRenderer").Base<Renderer>();
}

}  // namespace bw::engine::WorldObjectTypes
