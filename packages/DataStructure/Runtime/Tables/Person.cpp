/*
 * Lists the fields of `Person` for reflection, in the order the struct declares them.
 */
#include "DataStructure/Runtime/Tables/Person.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(Person)
{
    PMR_FIELD(guid);
    PMR_FIELD(type);
    PMR_FIELD(name);
    PMR_FIELD(level);
    PMR_FIELD(job);
    PMR_FIELD(serverID);
}

} // namespace Palomir
