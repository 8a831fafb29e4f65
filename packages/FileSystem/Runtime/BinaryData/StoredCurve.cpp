/*
 * Rebuilds a curve from its two wrap modes and then its keys, pulling each number through the
 * caller's callbacks, so the order of the calls is the stored order.
 */
#include "FileSystem/Runtime/BinaryData/StoredCurve.h"

namespace Palomir
{

std::optional<AnimationCurve> ReadStoredCurve(int keyCount, FunctionRef<int()> readInt, FunctionRef<float()> readFloat)
{
    if (keyCount == 0)
    {
        return std::nullopt;
    }
    const auto preWrapMode = static_cast<WrapMode>(readInt());
    const auto postWrapMode = static_cast<WrapMode>(readInt());
    std::vector<Keyframe> keys(static_cast<size_t>(keyCount));
    for (Keyframe& key : keys)
    {
        // Braces make these reads run from top to bottom; as function arguments they could run in
        // any order.
        key = {.time = readFloat(),
               .value = readFloat(),
               .inTangent = readFloat(),
               .outTangent = readFloat(),
               .inWeight = readFloat(),
               .outWeight = readFloat(),
               .weightedMode = static_cast<WeightedMode>(readInt())};
    }
    AnimationCurve curve(std::move(keys));
    curve.preWrapMode = preWrapMode;
    curve.postWrapMode = postWrapMode;
    return curve;
}

} // namespace Palomir
