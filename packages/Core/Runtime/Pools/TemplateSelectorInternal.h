#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A marker component for templates.
class TemplateSelectorInternal : public Behaviour
{
};

} // namespace Palomir
