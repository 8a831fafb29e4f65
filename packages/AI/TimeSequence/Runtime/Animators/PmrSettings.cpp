/*
 * Describes the stored settings for reflection and picks a random colour from them.
 */
#include "AI/TimeSequence/Runtime/Animators/PmrSettings.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Random.h"

namespace Palomir
{

PMR_REFLECT(PmrSettings, SettingsAsset)
{
    PMR_FIELD(snapping);
    PMR_FIELD(colors);
}

Color PmrSettings::GetRandomColor() const
{
    // An empty list is caught first, since there would be no valid index to draw.
    return colors.empty() ? Color::gray : At(colors, Random::Range(0, CountOf(colors)));
}

} // namespace Palomir
