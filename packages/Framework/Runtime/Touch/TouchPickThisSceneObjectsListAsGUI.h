#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// While enabled, marks its object as user interface, so that a touch on the object's collider is not taken as input
/// to the world.
class TouchPickThisSceneObjectsListAsGUI : public Behaviour
{
public:
    /// One entry for each enabled marker.
    static std::vector<Ref<SceneObject>>& s_SceneObjectListAsGUI();

    /// Whether the first collider that the camera sees at the point is on a listed object. A hit also drops the
    /// entries of destroyed objects.
    static bool IsOverListedObject(const Camera& camera, Vector2 screenPoint);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> m_CacheSceneObject;
};

} // namespace Palomir
