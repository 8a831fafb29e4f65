#pragma once

#include "Framework/Runtime/GameLauncher/ApplicationRuntime.h"

namespace Palomir
{

/// The scene that a host starts with: the launcher with its queue and its context, its window and its popup. They are
/// kept across scene loads; the game destroys the window when it has something better to show.
class LauncherScene
{
public:
    /// The start-up begins with the next frame. The window shows "LauncherBackground.png" of the streaming assets.
    static Ref<ApplicationRuntime> Load();
};

} // namespace Palomir
