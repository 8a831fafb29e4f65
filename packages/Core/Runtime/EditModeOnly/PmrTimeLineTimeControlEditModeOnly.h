#pragma once

#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Lets an editor's timeline preview its object. In the game it accepts the timeline's calls and ignores them.
class PmrTimeLineTimeControlEditModeOnly : public Behaviour, public ITimeControl
{
    PMR_DESCRIBED;

public:
    void SetTime(double time) override {}
    void OnControlTimeStart() override {}
    void OnControlTimeStop() override {}

private:
    bool m_EditorModeOnly = true;
};

} // namespace Palomir
