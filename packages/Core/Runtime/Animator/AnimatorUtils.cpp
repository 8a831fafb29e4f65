/*
 * Walks an animator's parameters and writes each one's default back through the setter that
 * matches its type.
 */
#include "Core/Runtime/Animator/AnimatorUtils.h"

namespace Palomir
{

void AnimatorUtils::ResetAnimatorParameters(const Ref<Animator>& animator)
{
    for (const AnimatorParameter& parameter : animator->parameters())
    {
        const int nameHash = parameter.nameHash();
        switch (parameter.type)
        {
        case AnimatorParameterType::Float:
            animator->SetFloat(nameHash, parameter.defaultFloat);
            break;
        case AnimatorParameterType::Int:
            animator->SetInteger(nameHash, parameter.defaultInt);
            break;
        case AnimatorParameterType::Bool:
            animator->SetBool(nameHash, parameter.defaultBool);
            break;
        case AnimatorParameterType::Trigger:
            // A trigger has no default to restore, so it is cleared, and one that was set but not
            // yet used is dropped.
            animator->ResetTrigger(nameHash);
            break;
        }
    }
}

} // namespace Palomir
