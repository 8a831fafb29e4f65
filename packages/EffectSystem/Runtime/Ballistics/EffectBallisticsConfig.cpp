#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{
PMR_REFLECT_ENUM(ePathType, Scale, Cull, Attach, Line, LinkSrcOnly, LinkDstOnly, Link);
PMR_REFLECT_ENUM(ePathPlane, XY, XZ);

namespace
{
/// The least a path record takes: its point count, no points, the five numbers and the flag, and an empty text.
constexpr size_t k_MinPathRecordSize = 4 + 4 + 4 + 4 + 1 + 4 + 4 + 1;
} // namespace

void EffectBallisticsConfig::Load(ByteSpan bytes)
{
    BinaryReader reader(bytes);
    Load(reader);
}

void EffectBallisticsConfig::Load(BinaryReader& reader)
{
    name = reader.ReadString();
    CurveCount = reader.ReadCount(k_MinPathRecordSize);
    Paths.clear();
    Paths.reserve(static_cast<size_t>(CurveCount));
    for (std::int32_t i = 0; i < CurveCount; ++i)
    {
        Ref<EffectBallisticsPath> path = New<EffectBallisticsPath>();
        path->Load(reader);
        Paths.push_back(std::move(path));
    }
    ZMaxLength = reader.Read<float>();
    ZMinLength = reader.Read<float>();
    TraceT = reader.Read<float>();
    PathType = static_cast<ePathType>(reader.Read<std::uint8_t>());
    ExtraFlag = reader.Read<std::int32_t>();
    JsonData = reader.ReadString();
}

} // namespace Palomir::EffectSystem
