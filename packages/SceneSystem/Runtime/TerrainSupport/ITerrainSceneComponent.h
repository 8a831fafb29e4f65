#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A component of a map scene that the render-support root (`TerrainMapSettings`) knows of.
class ITerrainSceneComponent : public virtual Object
{
public:
    /// Shown in the log line of each call.
    virtual const std::string& name() const = 0;
    /// Its place in the load sequence: lower runs first. A constant of each class.
    virtual int loadOrder() const = 0;
    /// One that is off is passed over: no call and no frame.
    virtual bool isOn() const = 0;
};

/// A scene component that prepares the map once it has loaded. The root calls each one once, in a frame of its own.
class ITerrainSceneLoadedListener : public virtual ITerrainSceneComponent
{
public:
    /// Its own object, which is activated before the call; its parents are not touched.
    virtual const Ref<SceneObject>& sceneObject() const = 0;

    /// The once-flag, set just before the call.
    virtual bool isAfterSceneLoaded() const = 0;
    virtual void setIsAfterSceneLoaded(bool value) = 0;

    /// The camera that culling should use from now on.
    virtual void SetCullingGroupCamera(const Ref<Camera>& camera) = 0;

    /// The listener's work after the map has loaded; `isRuntimeScene` is false in editor previews.
    virtual void OnAfterSceneLoaded(bool isRuntimeScene) = 0;
};

/// Hooks of the editor's scene export. Nothing calls them at run time.
class ITerrainSceneExportListener : public virtual ITerrainSceneComponent
{
public:
    virtual void OnBeforeSceneExport() = 0;
    virtual void OnAfterSceneExport() = 0;
};

/// A loaded and export listener that is a behaviour: its name and object are the behaviour's, its load order is its
/// class's `k_LoadOrder`, and its on switch and once-flag are fields, which each class reflects under its own names.
template <class Self, class BehaviourBase = Behaviour>
class TerrainSceneListenerBehaviour : public BehaviourBase,
                                      public ITerrainSceneLoadedListener,
                                      public ITerrainSceneExportListener
{
public:
    const std::string& name() const override { return BehaviourBase::name(); }
    int loadOrder() const override { return Self::k_LoadOrder; }
    bool isOn() const override { return m_On; }
    const Ref<SceneObject>& sceneObject() const override { return BehaviourBase::sceneObject(); }
    bool isAfterSceneLoaded() const override { return m_IsAfterSceneLoaded; }
    void setIsAfterSceneLoaded(bool value) override { m_IsAfterSceneLoaded = value; }

protected:
    bool m_IsAfterSceneLoaded = false;
    bool m_On = true;
};

} // namespace Palomir::SceneSystem::TerrainSupport
