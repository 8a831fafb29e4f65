#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

/// The effects and templates that are worth loading before a group's sequences are played.
struct PmrTimeSequenceRuntimeSourcePreloadData
{
    struct EffectData
    {
        std::uint8_t type = 0;
        std::uint8_t tag = 0;
        int effectId = 0;
    };

    struct SceneObjectData
    {
        std::uint8_t type = 0;
        std::uint8_t tag = 0;
        std::string assetPath;
    };

    std::vector<EffectData> effectIds;
    std::vector<SceneObjectData> sceneObjectPaths;

    /// An id or a path that is listed already keeps its entry.
    void AddEffect(int effectId, std::uint8_t type, std::uint8_t tag);
    void AddSceneObject(const std::string& assetPath, std::uint8_t type, std::uint8_t tag);
};

} // namespace Palomir
