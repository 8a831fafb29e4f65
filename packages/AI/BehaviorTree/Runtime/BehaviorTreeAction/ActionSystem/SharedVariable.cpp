/*
 * Describes the shared variables for reflection: the base gives name and id, and each alias adds
 * its local value. The bound runner is not described, as it belongs to a run.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/SharedVariable.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(SharedVariable)
{
    PMR_FIELD(m_VariableName);
    PMR_FIELD(m_VariableID);
}

// The full name is built from the alias, as in Palomir.AI.BehaviorTree.SharedInt. The closing
// static_assert takes the semicolon after each use.
#define PMR_REFLECT_SHARED_VALUE(Alias)                             \
    PMR_REFLECT(Alias, SharedVariable)                              \
    {                                                               \
        description.SetFullName("Palomir.AI.BehaviorTree." #Alias); \
        PMR_FIELD(m_LocalValue);                                    \
    }                                                               \
    static_assert(true)

PMR_REFLECT_SHARED_VALUE(SharedInt);
PMR_REFLECT_SHARED_VALUE(SharedBool);
PMR_REFLECT_SHARED_VALUE(SharedFloat);
PMR_REFLECT_SHARED_VALUE(SharedLong);
PMR_REFLECT_SHARED_VALUE(SharedString);
PMR_REFLECT_SHARED_VALUE(SharedVector3);
PMR_REFLECT_SHARED_VALUE(SharedVector4);
PMR_REFLECT_SHARED_VALUE(SharedSceneObject);

} // namespace Palomir::AI::BehaviorTree
