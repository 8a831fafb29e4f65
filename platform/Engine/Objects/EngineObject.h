#pragma once

#include "Base/Flags.h"
#include "Base/Objects/Ref.h"
#include "Base/Reflection/Described.h"

#include <string>

namespace Engine
{

enum class HideFlags
{
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSave = 4, ///< Left out when its scene or template is written.
    NotEditable = 8,
    HideAndDontSave = HideInHierarchy | DontSave | NotEditable,
};
PMR_FLAG_OPERATORS(HideFlags)

/// The base of what the engine can destroy and clone: scene objects, components and assets. An authored field that
/// refers to one links to it and does not own it.
class EngineObject : public virtual Object
{
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;

    /// Unique in the process, and never 0.
    int instanceId() const { return m_InstanceId; }

    /// "name (full type name)".
    std::string ToString() const override;

    HideFlags hideFlags = HideFlags::None;

protected:
    /// Calls the hooks that belong to the object's end, then marks it destroyed.
    virtual void DestroyNow();

private:
    friend void DestroyImmediate(const Ref<EngineObject>& object);

    int m_InstanceId;
};

/// Destroys the object at the end of the frame in which `delay` seconds of game time have passed; until then it works
/// as before. An empty reference is ignored. A scene object takes its components and children with it.
void Destroy(const Ref<EngineObject>& object, float delay = 0.0f);

/// Destroys the object within the call. Its memory stays until the end of the frame, so it may be the caller.
void DestroyImmediate(const Ref<EngineObject>& object);

namespace Detail
{

/// Carries out the `Destroy` calls that are due.
void DestroyDueObjects();

} // namespace Detail

} // namespace Engine
