#include "Base/Reflection/Reflect.h"

namespace Game
{

struct Preview : virtual Engine::Object
{
};

PMR_REFLECT(Preview, Engine::Object)
{
}

/// Goes by the same name as a type of the rules package.
struct EditorRule : virtual Engine::Object
{
};

PMR_REFLECT(EditorRule, Engine::Object)
{
    description.SetFullName("Game.Rule");
}

} // namespace Game
