/*
 * Describes the actor enums and node bindings for reflection, and measures distances between
 * actors as seen from above. The distance overloads all end in the squared one that takes a
 * position, and the plain ones add the square root.
 */
#include "Core/Runtime/GameEntity/IActor.h"

#include "Base/Reflection/Reflect.h"

#include <cmath>

namespace Palomir
{

PMR_REFLECT_ENUM(ActorBodyType, skeletonActor, modelActor);
PMR_REFLECT_ENUM(DetectGroundRet, Success, Failed, NotReady);
PMR_REFLECT_ENUM(PmrLoopMode, Auto, Loop, Once);

PMR_REFLECT(ActorNodeTrans)
{
    PMR_FIELD(ActorRoot);
    PMR_FIELD(EntityActorRoot);
    PMR_FIELD(ModelRoot);
    PMR_FIELD(RotationRoot);
    PMR_FIELD(FaceToRoot);
    PMR_FIELD(ColliderRoot);
    PMR_FIELD(AudioRoot);
    PMR_FIELD(Shadow);
}

float ActorInterfaceExtends::Distance2D(const IActor& self, const IActor& other)
{
    return std::sqrt(Distance2DSqr(self, other));
}

float ActorInterfaceExtends::Distance2D(const IActor& actor, Vector3 position)
{
    return std::sqrt(Distance2DSqr(actor, position));
}

float ActorInterfaceExtends::Distance2D(const IActor& actor, float x, float z)
{
    // The zero height is only a filler, as the height difference is dropped later.
    return Distance2D(actor, Vector3(x, 0.0f, z));
}

float ActorInterfaceExtends::Distance2DSqr(const IActor& self, const IActor& other)
{
    return Distance2DSqr(self, other.entityTransform()->position());
}

float ActorInterfaceExtends::Distance2DSqr(const IActor& actor, Vector3 position)
{
    // Keeps x and z only: from (3, 5, 4) to the origin gives 9 + 16 = 25, so a distance of 5.
    // Compare this result with a squared range.
    return (actor.entityTransform()->position() - position).xz().sqrMagnitude();
}

} // namespace Palomir
