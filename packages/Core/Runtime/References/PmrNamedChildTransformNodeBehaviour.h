#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// An authored link to a child node, with whatever the game finds it by.
struct PmrNamedEngineTransformNode
{
    std::string name;
    std::string tag;
    int id = 0;
    int type = 0;
    Ref<Transform> transform;

    /// Deactivates the node's object when it is active, and activates it otherwise.
    void ToggleActive() const;
};

/// Lists the child nodes of a model that game code needs to find. Showing or hiding a node whose transform is missing
/// raises `NullReferenceError`.
class PmrNamedChildTransformNodeBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    const std::vector<PmrNamedEngineTransformNode>& namedTransformNodes() const { return m_NamedTransformNodes; }

    void HideAll() { SetAllActive(false); }
    void ShowAll() { SetAllActive(true); }
    /// The first node with exactly that tag, or null.
    const PmrNamedEngineTransformNode* FindByTag(std::string_view tag) const;

    float cameraDistance = 9.0f; ///< For the game's own use.

private:
    void SetAllActive(bool active);

    std::vector<PmrNamedEngineTransformNode> m_NamedTransformNodes;
};

} // namespace Palomir
