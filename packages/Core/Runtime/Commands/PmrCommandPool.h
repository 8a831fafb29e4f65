#pragma once

#include "Base/Reflection/Value.h"
#include "Core/Runtime/Commands/PmrCommand.h"

namespace Palomir
{

/// The spare commands, one pool for each concrete class.
class PmrCommandPool
{
public:
    template <std::derived_from<PmrCommandAbstract> T>
    static Ref<T> Get()
    {
        return Get(TypeOf<T>(), []() -> Ref<PmrCommandAbstract> { return New<T>(); }).template As<T>();
    }

    /// A command of a class that was never taken from here is simply let go.
    static void Recycle(const Ref<PmrCommandAbstract>& obj);

private:
    static Ref<PmrCommandAbstract> Get(const Type& type, Ref<PmrCommandAbstract> (*create)());
};

} // namespace Palomir
