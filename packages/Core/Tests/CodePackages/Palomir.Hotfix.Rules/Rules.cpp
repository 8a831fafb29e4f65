/*
 * Defines two reflected rule types, the second adding no members of its own.
 */
#include "Base/Reflection/Reflect.h"

namespace Game
{

struct Rule : virtual Engine::Object
{
    int level = 1;
};

PMR_REFLECT(Rule, Engine::Object)
{
    PMR_FIELD(level);
}

struct StrictRule : Rule
{
};

PMR_REFLECT(StrictRule, Rule)
{
}

} // namespace Game
