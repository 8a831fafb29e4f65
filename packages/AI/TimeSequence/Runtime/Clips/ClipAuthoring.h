#pragma once

#include "Base/Objects/Ref.h"

#include <string>

namespace Palomir
{

class PmrTimeSequenceClip;

/// Offers a clip class in the authoring menu: `PMR_ATTRIBUTE(PmrClipCreateAttribute{"Effects/Flash", "Flash"})`.
struct PmrClipCreateAttribute
{
    std::string ClipMenuName;
    std::string ClipName;
};

/// Tells the exporter how to treat a clip class.
struct PmrTimeSequenceClipExportOptionAttribute
{
    bool timeStartFromZero = false;
};

/// Marks a clip that the authoring tools keep at the start of the timeline.
class IClipStartFromZero : public virtual Object
{
};

/// An item of an authoring timeline that stands for a clip.
class ITimeSequencePlayableBehaviour : public virtual Object
{
public:
    virtual Ref<PmrTimeSequenceClip> timeSequenceClip() const = 0;
};

} // namespace Palomir
