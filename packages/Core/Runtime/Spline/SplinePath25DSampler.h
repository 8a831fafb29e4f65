#pragma once

#include "Core/Runtime/Spline/SplineSampleCollection25D.h"
#include "Tween/Ease.h"

#include <string>

namespace Palomir
{
/// A baked 2.5D path with its name, ease and timing. Times are fractions of the flight, clamped to [0, 1].
struct SplinePath25DSampler
{
    /// A value that the game attaches to the path.
    struct UserData
    {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t intData = 0;
        std::string stringData;
    };

    SplineSampleCollection25D sampleCollection;
    std::vector<UserData> intIdData;
    std::string name;
    std::int32_t nameId = 0;
    Ease easeFunc = Ease::Unset;
    float designDuration = 0.0f;
    float designDistance = 0.0f;
    float startAt = 0.0f;
    std::string jsonData;
    bool reverse = false;

    /// The id of the first entry of that type; 0 when there is none.
    std::int32_t GetIntIdByType(std::int32_t type) const;

    /// The collection's operations of these names, at the eased time.
    SplineSample25DResult Evaluate(float evaluateTime, float pos_z) const;
    void Evaluate25D(float percent, float distanceZ, Vector3& pos, Vector3& forward) const;

    /// Draws the share `gizmosDrawMax` of the path, stretched over `scaleDistance`.
    void OnDrawGizmosSelected(float scaleDistance, float gizmosDrawMax) const;

private:
    float EasedTime(float time) const;
};
} // namespace Palomir
