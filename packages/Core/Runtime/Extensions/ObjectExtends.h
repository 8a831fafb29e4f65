#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// The two senses in which a reference can be empty.
class ObjectExtends
{
public:
    /// True for no object and for a destroyed one.
    template <class T>
    static bool IsEqualsNull(const Ref<T>& obj)
    {
        return !obj;
    }

    /// True only when the reference never had an object: a destroyed one is still defined.
    template <class T>
    static bool IsNotDefined(const Ref<T>& uobject)
    {
        return uobject.identity() == nullptr;
    }
};

} // namespace Palomir
