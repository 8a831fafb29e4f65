#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Objects/Asset.h"

#include <vector>

namespace Palomir
{

/// The preferences of the sequence authoring tools.
class PmrSettings : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    bool Snapping() const { return snapping; }

    /// One of the colours, for a new clip; mid grey when there are none.
    Color GetRandomColor() const;

private:
    bool snapping = true;
    std::vector<Color> colors;
};

} // namespace Palomir
