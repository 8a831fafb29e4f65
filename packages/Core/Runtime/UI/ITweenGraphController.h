#pragma once

#include "Base/Objects/Object.h"

#include <string>

namespace Palomir
{

/// A component that plays one of several named tween graphs, and that a widget asks to switch between them.
class ITweenGraphController : public virtual Object
{
public:
    /// Whether the name was found. The old graph is rewound and the new one played as the flags say.
    virtual bool SwitchGraph(std::string graphName, bool rewindOldGraph, bool playNewGraph) = 0;
};

} // namespace Palomir
