/*
 * Reflects the route list and its records, and looks a route up by scanning the list from the
 * front.
 */
#include "Core/Runtime/Spline/SplineConfig.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir
{
PMR_REFLECT(SplineConfig::DataModel)
{
    PMR_FIELD(Points);
    PMR_FIELD(SceneId);
    PMR_FIELD(PartolId);
    PMR_FIELD(Speed);
}

PMR_REFLECT(SplineConfig, SettingsAsset)
{
    PMR_FIELD(Datas);
}

Ref<SplineConfig::DataModel> SplineConfig::GetDataByPartolId(std::string_view partolId) const
{
    // The null test comes first because a slot in the list may be empty.
    const auto found =
        std::ranges::find_if(Datas, [&](const Ref<DataModel>& data) { return data && data->PartolId == partolId; });
    return found != Datas.end() ? *found : nullptr;
}
} // namespace Palomir
