#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>

namespace Palomir::EffectSystem
{

/// The levels of detail at which an effect plays: bit n set means it plays at level n.
enum class LODFlagMask : std::uint8_t
{
    LOD0 = 1,
    LOD1 = 2,
    LOD2 = 4,
    LOD3 = 8,
    All = 15,
};

/// One effect's configuration.
class IEffectInfo : public virtual Object
{
public:
    /// A stable identity text of the row.
    virtual std::string GetGUID() = 0;
    /// The template that is loaded. The texts are the row's own, valid while it lives, so a play copies nothing.
    virtual const std::string& GetAssetPath() const = 0;
    /// The path for a level of detail; empty means no effect at that level.
    virtual const std::string& GetAssetPathLOD(int LODLevel) const = 0;
    /// The effect's default group; may be empty.
    virtual const std::string& GetGroupName() const = 0;
    virtual LODFlagMask LODFlag() const = 0;
    /// In milliseconds; how each life-time type uses it is the effect object's matter.
    virtual std::int32_t lifetime() const = 0;
    /// In seconds.
    virtual float fadeoutDelay() const = 0;
};

} // namespace Palomir::EffectSystem
