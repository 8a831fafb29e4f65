#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"

namespace Palomir
{

/// A script for `PmrBehaviourTransformMessage`.
class IPmrBehaviourTransformMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnChildrenChanged() = 0;
    virtual void OnParentChanged() = 0;
};

/// Relays the changes to its object's parent and children.
class PmrBehaviourTransformMessage : public PmrBehaviourMessageInternal<IPmrBehaviourTransformMessageScript>
{
protected:
    void OnTransformChildrenChanged() override { Relay(&Script::OnChildrenChanged); }
    void OnTransformParentChanged() override { Relay(&Script::OnParentChanged); }
};

} // namespace Palomir
