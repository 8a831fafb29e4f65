#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// A scene object that the map streams in or that a trigger refers to, seen only as something to show, hide and end.
/// The map's streaming and its triggers go through this, whatever component implements it.
class ISceneObj : public virtual Object
{
public:
    /// Shows or hides the object.
    virtual void SetObjActive(bool active) = 0;
    /// Whether it is shown.
    virtual bool IsObjActive() const = 0;
    /// Destroys the object.
    virtual void DestroyObj() = 0;
};

} // namespace Palomir
