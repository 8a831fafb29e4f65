/*
 * Builds paths and configs in memory and turns a config into file bytes, so the ballistics tests
 * need no stored files. The writer must keep the field order and widths that
 * EffectBallisticsConfig::Load expects.
 */
#pragma once

#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"

namespace Palomir::EffectSystem::Tests
{

/// Writes a whole config file as the authoring tool does; the system itself writes path records only.
inline Bytes WriteConfigFile(const EffectBallisticsConfig& config)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.WriteString(config.name);
    // The count comes from the list itself; CurveCount is not written, so setting it does not
    // change the file.
    writer.Write<std::int32_t>(static_cast<std::int32_t>(config.Paths.size()));
    for (const Ref<EffectBallisticsPath>& path : config.Paths)
    {
        path->Save(writer);
    }
    writer.Write<float>(config.ZMaxLength);
    writer.Write<float>(config.ZMinLength);
    writer.Write<float>(config.TraceT);
    // A single byte, unlike the four-byte fields around it.
    writer.Write<std::uint8_t>(static_cast<std::uint8_t>(config.PathType));
    writer.Write<std::int32_t>(config.ExtraFlag);
    writer.WriteString(config.JsonData);
    return stream.TakeBytes();
}

inline Ref<EffectBallisticsPath> MakePath(std::vector<Vector3> points, bool isRotated = false)
{
    Ref<EffectBallisticsPath> path = New<EffectBallisticsPath>();
    // One weight per point, because Save throws when the counts differ. The size is read before
    // the points are moved away.
    path->Weights.assign(points.size(), 1.0f);
    path->Points = std::move(points);
    path->IsRotated = isRotated;
    return path;
}

inline Ref<EffectBallisticsConfig> MakeConfig(std::string name, std::vector<Ref<EffectBallisticsPath>> paths)
{
    Ref<EffectBallisticsConfig> config = New<EffectBallisticsConfig>();
    config->name = std::move(name);
    // Taken before the move below, which leaves the parameter without its paths.
    config->CurveCount = static_cast<std::int32_t>(paths.size());
    config->Paths = std::move(paths);
    return config;
}

} // namespace Palomir::EffectSystem::Tests
