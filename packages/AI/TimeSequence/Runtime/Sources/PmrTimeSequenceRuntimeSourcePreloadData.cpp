/*
 * Collects the effects and scene objects to preload, each once, in the order in which they were
 * added. Both methods search the whole list before they append, so the cost grows with its length.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourcePreloadData.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceRuntimeSourcePreloadData::EffectData)
{
    PMR_FIELD(type);
    PMR_FIELD(tag);
    PMR_FIELD(effectId);
}

PMR_REFLECT(PmrTimeSequenceRuntimeSourcePreloadData::SceneObjectData)
{
    PMR_FIELD(type);
    PMR_FIELD(tag);
    PMR_FIELD(assetPath);
}

PMR_REFLECT(PmrTimeSequenceRuntimeSourcePreloadData)
{
    PMR_FIELD(effectIds);
    PMR_FIELD(sceneObjectPaths);
}

void PmrTimeSequenceRuntimeSourcePreloadData::AddEffect(int effectId, std::uint8_t type, std::uint8_t tag)
{
    // Only the id is compared: adding effect 5 with type 1 and then with type 2 keeps the type 1
    // record.
    if (std::ranges::find(effectIds, effectId, &EffectData::effectId) == effectIds.end())
    {
        effectIds.push_back({type, tag, effectId});
    }
}

void PmrTimeSequenceRuntimeSourcePreloadData::AddSceneObject(const std::string& assetPath, std::uint8_t type,
                                                             std::uint8_t tag)
{
    if (std::ranges::find(sceneObjectPaths, assetPath, &SceneObjectData::assetPath) == sceneObjectPaths.end())
    {
        // The braces follow the order of the record's members, type and tag first, unlike the
        // parameters.
        sceneObjectPaths.push_back({type, tag, assetPath});
    }
}

} // namespace Palomir
