/*
 * Keeps the current SDK bridge in one slot and chooses its kind by platform. SDKInstance fills an
 * empty slot, ChangeSDK overwrites it, and GetEntryURLAppendText only looks at it.
 */
#include "Framework/Runtime/SDK/SDKFactory.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Application/Application.h"
#include "Framework/Runtime/SDK/ISDK_Android.h"

namespace Palomir
{

Ref<ISDK>& SDKFactory::sdk()
{
    return Immortal<Ref<ISDK>, SDKFactory>();
}

Ref<ISDK> SDKFactory::SDKInstance()
{
    if (!sdk())
    {
        sdk() = CreateSDK();
    }
    return sdk();
}

Ref<ISDK> SDKFactory::CreateSDK()
{
    switch (Application::platform())
    {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
        return New<ISDK_Windows>();
    case RuntimePlatform::Android:
        return New<ISDK_Android>();
    case RuntimePlatform::WebGL:
        return New<ISDK_WebGL>();
    default:
        // The slot then stays empty, so SDKInstance comes back here at each call, and its callers
        // must check for an empty reference.
        return nullptr;
    }
}

void SDKFactory::ChangeSDK(Ref<ISDK> newSDK)
{
    sdk() = std::move(newSDK);
}

std::string SDKFactory::GetEntryURLAppendText()
{
    const Ref<ISDK> current = sdk();
    return current ? current->GetEntryURLAppendText() : ISDK_Base::GetEntryURLAppendTextImpl();
}

} // namespace Palomir
