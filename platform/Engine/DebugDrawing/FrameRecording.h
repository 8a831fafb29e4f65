#pragma once

#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/Time.h"

#include <vector>

namespace Engine
{

/// The commands of this kind that were given in the current frame; those of earlier frames are dropped.
template <class Command>
std::vector<Command>& FrameRecording()
{
    struct Recording
    {
        int frame = 0;
        std::vector<Command> commands;
    };
    Recording& recording = Immortal<Recording>();
    if (recording.frame != Time::frameCount())
    {
        recording.frame = Time::frameCount();
        recording.commands.clear();
    }
    return recording.commands;
}

} // namespace Engine
