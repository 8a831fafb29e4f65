#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Rendering/Renderer.h"

namespace Palomir
{

/// A script for `PmrBehaviourRendererMessage`. `IRendererReceiver` tells when each call comes.
class IPmrBehaviourRendererMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnBeforeObjectRender() = 0;
    virtual void OnBecomeVisible() = 0;
    virtual void OnBecomeInvisible() = 0;
};

/// Relays the visibility of the renderer beside it.
class PmrBehaviourRendererMessage : public PmrBehaviourMessageInternal<IPmrBehaviourRendererMessageScript>,
                                    public IRendererReceiver
{
protected:
    void OnBeforeObjectRender() override { Relay(&Script::OnBeforeObjectRender); }
    void OnBecomeVisible() override { Relay(&Script::OnBecomeVisible); }
    void OnBecomeInvisible() override { Relay(&Script::OnBecomeInvisible); }
};

} // namespace Palomir
