#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Objects/Asset.h"

#include <vector>

namespace Palomir
{
/// The authored patrol routes.
class SplineConfig : public SettingsAsset
{
public:
    struct DataModel : virtual Object
    {
        std::vector<Vector3> Points;
        std::int32_t SceneId = 0;
        std::string PartolId;
        float Speed = 0.0f;
    };

    /// The first route with that id, or an empty reference.
    Ref<DataModel> GetDataByPartolId(std::string_view partolId) const;

    std::vector<Ref<DataModel>> Datas;
};
} // namespace Palomir
