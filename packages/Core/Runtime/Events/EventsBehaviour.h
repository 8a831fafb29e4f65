#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir::Events
{

/// Ties any object to a scene object, where it is shown by its type's name.
class EventsBehaviour : public Behaviour
{
public:
    /// Both are empty without a target.
    std::string typeName() const;
    std::string typeFullName() const;

    Ref<Object> targetBehaviour;
};

} // namespace Palomir::Events
