#pragma once

namespace Engine
{

/// The device-wide quality switches that renders read. `LODGroup` chooses its levels by the first two in every
/// camera's turn; no light is counted here. Whoever lowers them for one render (a reflection, say) must put them back.
class QualitySettings
{
public:
    /// The most detailed level of a `LODGroup` that may be drawn: 0 is the most detailed one.
    static inline int maximumLODLevel = 0;
    /// Scales how large objects look when a level is chosen; above 1 keeps detail longer.
    static inline float lodBias = 1.0f;
    /// How many lights may light an object per pixel; the rest light it per vertex.
    static inline int pixelLightCount = 4;
};

} // namespace Engine
