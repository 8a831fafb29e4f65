#pragma once

#include "Framework/Runtime/SDK/ISDK.h"

namespace Palomir
{

/// Holds the bridge to the platform's SDK, which the game may replace.
class SDKFactory
{
public:
    /// Made on first use. Empty on a platform without a bridge: any but Android, Windows and WebGL.
    static Ref<ISDK> SDKInstance();
    static Ref<ISDK> CreateSDK();
    static void ChangeSDK(Ref<ISDK> newSDK);

    /// The bridge's text, or the configured channel while there is none. It never makes the bridge.
    static std::string GetEntryURLAppendText();

private:
    static Ref<ISDK>& sdk();
};

} // namespace Palomir
