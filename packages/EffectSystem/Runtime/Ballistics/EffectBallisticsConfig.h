#pragma once

#include "Base/IO/Stream.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsPath.h"

namespace Palomir::EffectSystem
{

/// What a projectile's path is for; stored as one byte.
enum class ePathType : std::int32_t
{
    Scale = 0,
    Cull = 1,
    Attach = 2,
    Line = 3,
    LinkSrcOnly = 4,
    LinkDstOnly = 5,
    Link = 6,
};

/// The plane that shots are spread in.
enum class ePathPlane : std::int32_t
{
    XY = 0,
    XZ = 1,
};

/// How one projectile effect travels: its candidate paths, its length limits, its offset flags and data for the game
/// code. One per file of the ballistics folder, read by `Load`; the ballistics service keeps them by asset name. Only
/// the path records have a writer.
class EffectBallisticsConfig : public virtual Object
{
public:
    /// Reads a config from a whole file; bytes after it are ignored. A file cut short, or a count that its bytes cannot
    /// hold, raises FormatError with the offset.
    void Load(ByteSpan bytes);
    void Load(BinaryReader& reader);

    bool addMassYOffsetToSrc() const { return (ExtraFlag & 1) != 0; }
    bool addMassYOffsetToDst() const { return (ExtraFlag & 2) != 0; }
    bool addPosOffsetToSrc() const { return (ExtraFlag & 4) != 0; }
    bool addPosOffsetToDst() const { return (ExtraFlag & 8) != 0; }

    /// Stored in `ZMaxLength`: the config has no field of its own for it.
    float rotationTimeStep() const { return ZMaxLength; }

    std::string name; ///< The name written in the file, which need not be the asset's.
    std::int32_t CurveCount = 0;
    float ZMaxLength = 0.0f; ///< Upper length limit, for the game code.
    float ZMinLength = 0.0f; ///< Lower length limit, for the game code.
    float TraceT = 0.0f;     ///< The config's trace point, as a fraction of the path's time.
    ePathType PathType = ePathType::Scale;
    std::vector<Ref<EffectBallisticsPath>> Paths; ///< `CurveCount` of them.
    std::int32_t ExtraFlag = 0;                   ///< Offset flags: bits 1, 2, 4 and 8; the others mean nothing.
    std::string JsonData;                         ///< Free text for the game code.
};

} // namespace Palomir::EffectSystem
