#pragma once

namespace Palomir
{

/// Lets several systems slow down or speed up the game at once: the engine's time scale is the product of their scales.
class PmrTimeUtils
{
public:
    /// Adds the scale, or replaces the one with that id. Raises `ArgumentError`, and changes nothing, when the product
    /// would be negative or not finite.
    static void PushTimeScale(int id, float timeScale);

    /// An unknown id leaves the engine's scale alone.
    static void PopTimeScale(int id);

    /// False, and a scale of 0, for an unknown id.
    static bool GetTimeScale(int id, float& timeScale);

    static float smoothDeltaTime();
};

} // namespace Palomir
