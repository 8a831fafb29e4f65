#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Animation/Animator.h"

namespace Palomir
{

/// A script for `PmrBehaviourAnimatorMessage`. `IAnimatorReceiver` tells when each call comes.
class IPmrBehaviourAnimatorMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnAnimatorInverseKinematics(int layerIndex) = 0;
    virtual void OnAnimatorRootMotion() = 0;
};

/// Relays the steps of the animator beside it.
class PmrBehaviourAnimatorMessage : public PmrBehaviourMessageInternal<IPmrBehaviourAnimatorMessageScript>,
                                    public IAnimatorReceiver
{
protected:
    void OnAnimatorInverseKinematics(int layerIndex) override
    {
        Relay(&Script::OnAnimatorInverseKinematics, layerIndex);
    }
    void OnAnimatorRootMotion() override { Relay(&Script::OnAnimatorRootMotion); }
};

} // namespace Palomir
