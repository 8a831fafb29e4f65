#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <string>

namespace Palomir
{

/// Whether a scene's settings instantiate a referenced template when the scene has loaded.
enum class InstantiateMode
{
    None = 0,
    Auto = 1,
};

/// An authored link to a scene object or a template, with the name and tag that game code finds it by.
class PmrEngineSceneObjectReference
{
    PMR_DESCRIBED;

public:
    /// Without a name of its own it takes the object's at the first read, and keeps that.
    const std::string& name() const;
    void setName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    const Ref<SceneObject>& engineSceneObject() const { return m_EngineSceneObject; }
    void setEngineSceneObject(Ref<SceneObject> sceneObject) { m_EngineSceneObject = std::move(sceneObject); }
    InstantiateMode instantiateMode() const { return m_InstantiateMode; }
    void setInstantiateMode(InstantiateMode mode) { m_InstantiateMode = mode; }

private:
    Ref<SceneObject> m_EngineSceneObject;
    mutable std::string m_Name;
    std::string m_Tag;
    InstantiateMode m_InstantiateMode = InstantiateMode::None;
};

} // namespace Palomir
