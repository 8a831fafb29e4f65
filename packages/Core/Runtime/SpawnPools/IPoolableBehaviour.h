#pragma once

#include "Base/Objects/Object.h"

namespace Palomir
{

/// A component whose object is kept in a transform pool with keys of type `K`.
template <class K>
class IPoolableBehaviour : public virtual Object
{
public:
    /// The key under which the object goes back; the pool sets it on a new component.
    virtual K poolID() const = 0;
    virtual void setPoolID(K poolID) = 0;

    virtual void OnDespawn() = 0;
    virtual void OnRespawn() = 0;
};

} // namespace Palomir
