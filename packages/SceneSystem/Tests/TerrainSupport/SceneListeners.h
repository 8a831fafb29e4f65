/*
 * Provides a scene-loaded listener for tests whose order, on state and failure can be set, and
 * which records each call in a list shared by all its instances.
 */
#pragma once

#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

#include <stdexcept>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

/// One call that a listener received.
struct ListenerCall
{
    int loadOrder;
    int frame;
    bool isRuntimeScene;
};

/// A scene-loaded listener that records its calls in one shared list.
class RecordingListener : public Behaviour, public ITerrainSceneLoadedListener
{
public:
    static std::vector<ListenerCall>& calls()
    {
        // One list serves every file that includes this header. Nothing here empties it, so calls
        // from an earlier test stay until a test clears them.
        static std::vector<ListenerCall> s_Calls;
        return s_Calls;
    }

    // The qualified call is needed: without it the override would call itself without end.
    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return order; }
    bool isOn() const override { return on; }
    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    bool isAfterSceneLoaded() const override { return m_IsAfterSceneLoaded; }
    void setIsAfterSceneLoaded(bool value) override { m_IsAfterSceneLoaded = value; }
    void SetCullingGroupCamera(const Ref<Camera>& camera) override { cullingCamera = camera; }

    void OnAfterSceneLoaded(bool isRuntimeScene) override
    {
        // Recorded before the throw, so a listener that fails still shows up in the list.
        calls().push_back({order, Time::frameCount(), isRuntimeScene});
        if (raises)
        {
            throw std::runtime_error("listener failed");
        }
    }

    int order = 0;
    bool on = true;
    bool raises = false;
    Ref<Camera> cullingCamera;

private:
    bool m_IsAfterSceneLoaded = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
