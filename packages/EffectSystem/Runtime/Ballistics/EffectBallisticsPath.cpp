/*
 * Reads and writes one path record as a flat run of values: a point count, four floats per point,
 * then the settings and a string. Nothing in the record names its fields, so `Load` and `Save`
 * must keep the same order and types.
 */
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsPath.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Palomir::EffectSystem
{
namespace
{
/// x, y, z and the weight, as four floats.
constexpr size_t k_PointEntrySize = 16;
} // namespace

void EffectBallisticsPath::Load(BinaryReader& reader)
{
    // Passing the entry size lets the count be checked against the bytes left: 3 points need 48.
    const std::int32_t count = reader.ReadCount(k_PointEntrySize);
    Points.assign(static_cast<size_t>(count), Vector3::zero);
    Weights.assign(static_cast<size_t>(count), 0.0f);
    for (size_t i = 0; i < Points.size(); ++i)
    {
        Points[i].x = reader.Read<float>();
        Points[i].y = reader.Read<float>();
        Points[i].z = reader.Read<float>();
        Weights[i] = reader.Read<float>();
    }
    PathType = reader.Read<std::int32_t>();
    EaseFunc = reader.Read<std::int32_t>();
    TraceT = reader.Read<float>();
    IsRotated = reader.Read<bool>();
    AnimationID = reader.Read<std::int32_t>();
    DesignLength = reader.Read<float>();
    JsonData = reader.ReadString();
    // A reused object must not keep its old value.
    MidPointCount = 0;
}

void EffectBallisticsPath::Save(BinaryWriter& writer) const
{
    // Checked before the first write, so a failure leaves the writer untouched. Surplus weights
    // are dropped: 3 points with 5 weights give 3 entries.
    if (Weights.size() < Points.size())
    {
        throw ArgumentError(Format("The path has {0} points but only {1} weights", Points.size(), Weights.size()));
    }
    writer.Write<std::int32_t>(static_cast<std::int32_t>(Points.size()));
    for (size_t i = 0; i < Points.size(); ++i)
    {
        writer.Write<float>(Points[i].x);
        writer.Write<float>(Points[i].y);
        writer.Write<float>(Points[i].z);
        writer.Write<float>(Weights[i]);
    }
    writer.Write<std::int32_t>(PathType);
    writer.Write<std::int32_t>(EaseFunc);
    writer.Write<float>(TraceT);
    writer.Write<bool>(IsRotated);
    writer.Write<std::int32_t>(AnimationID);
    writer.Write<float>(DesignLength);
    writer.WriteString(JsonData);
}

} // namespace Palomir::EffectSystem
