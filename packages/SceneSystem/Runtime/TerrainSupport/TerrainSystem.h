#pragma once

#include "Base/Objects/Object.h"
#include "Base/Reflection/Value.h"
#include "Engine/Rendering/Camera.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A list lent by `TerrainSystem::GetPooledList`; see `TerrainPooledListOf`.
class TerrainPooledList : public virtual Object
{
};

/// A list of `T` that a `TerrainSystem` lends and takes back.
template <class T>
class TerrainPooledListOf final : public TerrainPooledList
{
public:
    std::vector<T> items;
};

/// The provider of the main camera and of scratch lists that the render subsystems use. The game code may install a
/// subclass through `TerrainSystemLocator`; the default one makes a new list each time and keeps nothing.
class TerrainSystem : public virtual Object
{
public:
    virtual bool isDefault() const { return true; }

    /// An empty list.
    template <class T>
    Ref<TerrainPooledListOf<T>> GetPooledList()
    {
        return GetPooledList(TypeOf<TerrainPooledListOf<T>>()).template Cast<TerrainPooledListOf<T>>();
    }

    /// Takes back a list that `GetPooledList` gave; the caller must not use it afterwards.
    template <class T>
    void RecyclePooledList(const Ref<TerrainPooledListOf<T>>& list)
    {
        RecyclePooledList(TypeOf<TerrainPooledListOf<T>>(), list);
    }

    /// The two above by the list's type, a `TerrainPooledListOf`. An override returns an empty list of exactly that
    /// type.
    virtual Ref<TerrainPooledList> GetPooledList(const Type& listType);
    virtual void RecyclePooledList(const Type& listType, const Ref<TerrainPooledList>& list);

    /// The engine's main camera, or empty.
    virtual Ref<Camera> mainCamera() const;
    virtual bool IsGameMode() const { return false; }
};

/// Holds the current `TerrainSystem` for the life of the application.
class TerrainSystemLocator
{
public:
    /// A default system is made on the first read when none is installed.
    static const Ref<TerrainSystem>& TerrainSystemInstance();
    static void setTerrainSystemInstance(Ref<TerrainSystem> system);
};

} // namespace Palomir::SceneSystem::TerrainSupport
