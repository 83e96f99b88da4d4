/*
 * Registers the five collider classes that objects can carry with Types, leaving out their bases
 * Collider and RoundCollider.
 */
#include "platform/collision/collision_types.h"

#include "platform/collision/box_collider.h"
#include "platform/collision/character_controller.h"
#include "platform/collision/mesh_collider.h"
#include "platform/collision/sphere_collider.h"
#include "platform/reflect/type_of.h"

void RegisterCollisionTypes() {
  Types::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController>();
}
