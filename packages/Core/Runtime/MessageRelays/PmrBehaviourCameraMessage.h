/*
 * Passes a camera's rendering stages to the bound script. The relay keeps no state of its own
 * about the frame: a call goes straight through `Relay` to the script's method of the same name,
 * and is dropped while none is bound.
 */
#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

/// A script for `PmrBehaviourCameraMessage`. `ICameraReceiver` tells when each call comes.
class IPmrBehaviourCameraMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnCameraBeforeCull() = 0;
    virtual void OnCameraObjectRender() = 0;
    virtual void OnCameraBeforeRender() = 0;
    virtual void OnCameraAfterRender() = 0;
    virtual void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

/// Relays the rendering stages of the camera beside it.
class PmrBehaviourCameraMessage : public PmrBehaviourMessageInternal<IPmrBehaviourCameraMessageScript>,
                                  public ICameraReceiver
{
protected:
    void OnCameraBeforeCull() override { Relay(&Script::OnCameraBeforeCull); }
    void OnCameraObjectRender() override { Relay(&Script::OnCameraObjectRender); }
    void OnCameraBeforeRender() override { Relay(&Script::OnCameraBeforeRender); }
    void OnCameraAfterRender() override { Relay(&Script::OnCameraAfterRender); }
    void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override
    {
        // `Relay` takes its arguments by const reference, so both handles reach the script without
        // a copy. The relay touches neither texture itself; what is drawn into `destination` is up
        // to the script.
        Relay(&Script::OnCameraImage, source, destination);
    }
};

} // namespace Palomir
