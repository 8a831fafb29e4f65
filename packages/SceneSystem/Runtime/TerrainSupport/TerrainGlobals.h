#pragma once

#include "Base/Objects/Object.h"

namespace Palomir::SceneSystem
{

/// The scene layers that the render subsystems test and assign, resolved by name once. They read 0 until `Initialize`
/// runs, and -1 for a name that the project's layer table lacks.
class TerrainGlobals
{
public:
    static inline int distanceDefaultLayer = 0; ///< Never looked up: the engine's default layer.
    static inline int distanceCull_Dst0 = 0;    ///< "SCENE_CULL_DST_0", the closest class.
    static inline int distanceCull_Dst1 = 0;    ///< "SCENE_CULL_DST_1"
    static inline int distanceCull_Dst2 = 0;    ///< "SCENE_CULL_DST_2"
    static inline int distanceCull_Dst3 = 0;    ///< "SCENE_CULL_DST_3", the farthest class.
    static inline int backgroundLayer = 0;      ///< "SCENE_BACKGROUND"
    static inline int terrainLayer = 0;         ///< "SCENE_TERRAIN"
    static inline int vegetationLayer = 0;      ///< "SCENE_VEGETATION"
    static inline bool s_Init = false;          ///< Kept for the game code; nothing reads it.

    /// Looks the layers up. The game code calls it before the layers are used.
    static void Initialize();

    /// True for the four distance-cull layers.
    static bool IsCullingLayers(int layer);

    /// Sets the editor's gizmo colour for the layer: the four distance-cull layers red, yellow, blue and green, any
    /// other grey.
    static void SetGizmosColor(int layer);
};

} // namespace Palomir::SceneSystem
