#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"

#include <utility>

namespace Engine
{
class Camera;
}

namespace Palomir
{

/// The tolerances of tile positions, and questions about the screen.
class PmrGlobals
{
public:
    static inline float TILE_EPSILON = 0.01f;
    static inline float TILE_EPSILON_LOOSE = 0.3f;

    /// Whether the point projects onto the screen or its edge. Depth is not considered, so a point behind the camera
    /// can count. False without a camera.
    static bool InScreen(const Ref<Camera>& mainCamera, Vector3 pos);

    /// The pixel at those fractions of the screen's size, which is the same for every camera.
    static Vector2 GetScreenFactorPos(const Ref<Camera>& camera, float factorW, float factorH);

    /// The screen's width and height in pixels, which are the same for every camera.
    static std::pair<float, float> GetScreenRect(const Ref<Camera>& camera);
};

/// The times of culling, in seconds.
class PmrStaticVar
{
public:
    static inline float s_CullOutTime = 0.75f;
    static inline float s_CullOutCallbackTime = 0.7f;
    static inline float s_CullInTime = 0.5f;
};

/// How the player operates the game. The game code sets both flags.
class PmrInput
{
public:
    static inline bool isMobileOperate = false;
    static inline bool isMobilePlatform = false;
};

} // namespace Palomir
