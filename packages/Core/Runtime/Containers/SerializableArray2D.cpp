/*
 * Describes the integer grid to the reflection system through its data field.
 */
#include "Core/Runtime/Containers/SerializableArray2D.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(SerializableArray2D)
{
    PMR_FIELD(data);
}

} // namespace Palomir::AI::BehaviorTree
