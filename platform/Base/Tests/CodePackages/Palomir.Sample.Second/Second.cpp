#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Sample
{

struct Second
{
    /// Counts in a static that the host uses too.
    static int CountWithHost() { return ++Engine::Immortal<int, Engine::Object>(); }

    /// Counts in a static that only the packages name.
    static int CountAmongPackages() { return ++Engine::Immortal<int, Engine::Value>(); }
};

PMR_REFLECT(Second)
{
    PMR_METHOD(CountWithHost);
    PMR_METHOD(CountAmongPackages);
}

} // namespace Sample
