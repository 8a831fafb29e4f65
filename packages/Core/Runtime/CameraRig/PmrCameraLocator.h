#pragma once

#include "Core/Runtime/CameraRig/CameraServices.h"
#include "Core/Runtime/CameraRig/PmrCameraLookupService.h"
#include "Engine/Scenes/Component.h"

#include <string_view>

namespace Palomir
{

/// Where the whole client asks for its cameras. It begins with default services; a map camera replaces them when it
/// wakes. Reading a service that was set to none gives an empty reference.
class PmrCameraLocator
{
public:
    static constexpr std::string_view MainBaseCameraTag = "MainBaseCamera";
    static constexpr std::string_view MainUICameraTag = "MainUICamera";

    static inline int SCENE_INVISIBLE_MASK = 0; ///< Kept for the game code.

    static Ref<IPmrMainCameraService> mainCameraService();
    static Ref<PmrCameraLookupService> cameraLookupService();
    static Ref<IPmrHUDCameraService> HUDCameraService();

    /// Each replaces one service. For an object that is several, say which: `SetService(Ref<IPmr...>(this))`.
    static void SetService(Ref<IPmrMainCameraService> service);
    static void SetService(Ref<PmrCameraLookupService> service);
    static void SetService(Ref<IPmrHUDCameraService> service);

    /// Installs the defaults again, with an empty lookup.
    static void SetupDefaultServices();

    /// For a host that starts the client more than once in a process.
    static void RuntimeInitializeOnLoadMethod() { SetupDefaultServices(); }

    static Ref<IPmrMapCamera> mainMapCamera();

    /// Finds a `T` on the object of the virtual camera that the map camera's brain shows. Every miss is false.
    template <class T>
    static bool GetCameraRigExtension(Ref<T>& component)
    {
        const Ref<Component> live = FindLiveVirtualCamera();
        component = live ? live->GetComponent<T>() : nullptr;
        return component != nullptr;
    }

private:
    static Ref<Component> FindLiveVirtualCamera();
};

} // namespace Palomir
