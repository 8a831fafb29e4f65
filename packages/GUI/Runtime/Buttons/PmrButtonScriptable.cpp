/*
 * Registers the three press-tween settings of the button asset with the reflection system.
 */
#include "GUI/Runtime/Buttons/PmrButtonScriptable.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrButtonScriptable, SettingsAsset)
{
    PMR_FIELD(downScale);
    PMR_FIELD(downDuration);
    PMR_FIELD(upDuration);
}

} // namespace Palomir
