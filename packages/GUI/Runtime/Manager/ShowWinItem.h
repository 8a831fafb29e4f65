#pragma once

#include "Base/Objects/Lifetime.h"
#include "Base/Objects/Object.h"

#include <string>

namespace Palomir
{

/// A request to open a window, for the game code: the window's name and whatever it opens with.
struct ShowWinItem
{
    std::string winName;
    Ref<Object> args;

    /// One shared, empty request, made the first time it is asked for and never destroyed.
    static ShowWinItem& Default() { return Immortal<ShowWinItem>(); }
};

} // namespace Palomir
