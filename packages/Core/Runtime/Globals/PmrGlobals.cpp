/*
 * Answers screen questions with the size that `GetScreenRect` reads from the application's
 * environment at each call.
 */
#include "Core/Runtime/Globals/PmrGlobals.h"

#include "Engine/Application/Application.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

bool PmrGlobals::InScreen(const Ref<Camera>& mainCamera, Vector3 pos)
{
    if (!mainCamera)
    {
        return false;
    }
    const Vector3 point = mainCamera->WorldToScreenPoint(pos);
    const auto [width, height] = GetScreenRect(mainCamera);
    // Both ends count: on a screen 1920 wide, x = 1920 is inside and x = 1921 is not.
    return point.x >= 0.0f && point.x <= width && point.y >= 0.0f && point.y <= height;
}

Vector2 PmrGlobals::GetScreenFactorPos(const Ref<Camera>& camera, float factorW, float factorH)
{
    const auto [width, height] = GetScreenRect(camera);
    // The factors are not clamped: on 1920 by 1080, 0.5 and 0.5 give (960, 540), while 1.5 lands
    // outside.
    return {width * factorW, height * factorH};
}

std::pair<float, float> PmrGlobals::GetScreenRect(const Ref<Camera>&)
{
    const Environment& environment = Application::environment();
    return {static_cast<float>(environment.screenWidth), static_cast<float>(environment.screenHeight)};
}

} // namespace Palomir
