#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

/// One candidate path of a ballistics config: control points with a weight each, how to interpolate and ease between
/// them, and data for the game code. Read from the config file; `Save` writes the same record back.
class EffectBallisticsPath : public virtual Object
{
public:
    /// Reads one path record at the reader's position. A count that the bytes left cannot hold, or a record cut
    /// short, raises FormatError before anything is allocated for it.
    void Load(BinaryReader& reader);

    /// Writes the record `Load` reads. `Weights` must hold a weight for every point.
    void Save(BinaryWriter& writer) const;

    std::vector<Vector3> Points;
    std::vector<float> Weights;     ///< One per point.
    std::int32_t PathType = 0;      ///< Path interpolation: Linear 0, CatmullRom 1, CubicBezier 2.
    std::int32_t EaseFunc = 0;      ///< Ease code of the tweening library; Unset 0.
    float TraceT = 0.0f;            ///< The path's trace point, as a fraction of its time.
    std::int32_t MidPointCount = 0; ///< Not stored; 0 after reading.
    bool IsRotated = false;         ///< The moving object faces its direction of travel.
    std::int32_t AnimationID = 0;
    float DesignLength = 0.0f; ///< The length the path was designed for.
    std::string JsonData;      ///< Free text for the game code.
};

} // namespace Palomir::EffectSystem
