#pragma once

#include "AssetPackage/Operations/PackageOperation.h"
#include "Base/IO/Bytes.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Engine
{

class Provider;
class Scene;

/// One user's claim on a load. What was loaded stays alive until the handle is released; dropping the last reference to
/// a handle does not release it. A released handle is done, has the status `None`, gives nothing and calls nobody.
class HandleBase : public IAwaitable, public IDisposable
{
public:
    /// Made by `ResourcePackage`.
    HandleBase(std::string assetPath, Ref<Provider> provider);

    /// False once released. A handle whose load failed is still valid.
    bool isValid() const { return m_Provider != nullptr; }
    bool isDone() const final;
    OperationStatus status() const;
    bool hasSucceeded() const { return status() == OperationStatus::Succeed; }
    float progress() const;
    /// Why the load failed, or that the handle was released; otherwise empty.
    std::string lastError() const;
    const std::string& assetPath() const { return m_AssetPath; }

    /// Finishes the load within the call, and calls the listeners.
    void WaitForAsyncComplete();

    /// Releasing twice is harmless. The assets go in a later unload pass, if nothing else holds them then.
    void Release();
    void Dispose() final { Release(); }

    /// Drops the listeners, and what they captured, once they have been called instead of on release.
    bool callbackOnlyOnce = false;

protected:
    const Ref<Provider>& provider() const { return m_Provider; }
    /// Empty unless the load has succeeded.
    const std::vector<Ref<EngineObject>>& objects() const;

    template <class T>
    std::vector<Ref<T>> GetObjectsOf() const
    {
        std::vector<Ref<T>> matches;
        for (const Ref<EngineObject>& object : objects())
        {
            if (Ref<T> match = object.As<T>())
            {
                matches.push_back(std::move(match));
            }
        }
        return matches;
    }

    virtual void NotifyCompleted() = 0;
    virtual void ClearListeners() = 0;
    /// A failure that no caller would ever see goes to the log instead, with its error.
    void ReportIfUnwatched(bool hasListeners) const;

private:
    friend class Provider;

    std::string m_AssetPath;
    Ref<Provider> m_Provider;
    /// Set once a caller has asked how the load went, or waits on it.
    mutable bool m_IsWatched = false;
};

/// Gives each kind of handle a completion event that passes that kind.
template <class Handle>
class HandleOf : public HandleBase
{
public:
    using HandleBase::HandleBase;
    using Listener = Action<const Ref<Handle>&>;

    /// Calls the listener once, when the load has succeeded or failed: within this call if it has already.
    void OnCompleted(const Listener& listener)
    {
        if (!isDone())
        {
            m_Listeners += listener;
        }
        else if (isValid() && listener)
        {
            listener(static_cast<Handle*>(this));
        }
    }

    void RemoveOnCompleted(const Listener& listener) { m_Listeners -= listener; }

protected:
    void NotifyCompleted() final
    {
        ReportIfUnwatched(!m_Listeners.empty());
        for (const Listener& listener : m_Listeners.listeners())
        {
            if (isValid())
            {
                Guard([&] { listener(static_cast<Handle*>(this)); });
            }
        }
        if (callbackOnlyOnce)
        {
            ClearListeners();
        }
    }

    void ClearListeners() final { m_Listeners.Clear(); }

private:
    Event<const Ref<Handle>&> m_Listeners;
};

/// The load of one asset.
class AssetHandle final : public HandleOf<AssetHandle>
{
public:
    using HandleOf::HandleOf;

    /// Empty unless the load has succeeded.
    Ref<EngineObject> assetObject() const;

    /// Empty also when the asset is not a `T`.
    template <class T>
    Ref<T> GetAssetObject() const
    {
        return assetObject().As<T>();
    }

    /// A clone of the loaded template, made within the call under the parent (keeping its world placement when asked,
    /// else its local one); none when the load has not succeeded or its asset is no scene object.
    Ref<SceneObject> InstantiateSync(const Ref<Transform>& parent = nullptr, bool worldPositionStays = false) const;
};

/// The load of all the objects of one file, such as the sprites of an image.
class SubAssetsHandle final : public HandleOf<SubAssetsHandle>
{
public:
    using HandleOf::HandleOf;

    const std::vector<Ref<EngineObject>>& subAssetObjects() const { return objects(); }

    template <class T>
    std::vector<Ref<T>> GetSubAssetObjects() const
    {
        return GetObjectsOf<T>();
    }
};

/// The load of all the assets of one bundle, its scenes aside.
class AllAssetsHandle final : public HandleOf<AllAssetsHandle>
{
public:
    using HandleOf::HandleOf;

    const std::vector<Ref<EngineObject>>& allAssetObjects() const { return objects(); }
};

/// The load of a file's bytes. All three results are empty unless it has succeeded.
class RawFileHandle final : public HandleOf<RawFileHandle>
{
public:
    using HandleOf::HandleOf;

    Bytes GetRawFileData() const;
    std::string GetRawFileText() const;
    /// Where the file lies on the device; empty also for one that was packed inside a bundle instead of as raw.
    std::string GetRawFilePath() const;

private:
    ByteSpan bytes() const;
};

/// The load of a scene. The scene keeps its assets for as long as it is loaded, even after a release; once it is
/// unloaded, in whatever way, the next unload pass releases the handle.
class SceneHandle final : public HandleOf<SceneHandle>
{
public:
    using HandleOf::HandleOf;

    /// Empty before the load has succeeded and after the scene is unloaded.
    Ref<Scene> scene() const;

    /// Lets a load that was started suspended go on.
    void UnSuspend();

    /// Unloads the scene and releases the handle in the next frame; an unfinished load is abandoned. It fails for
    /// a handle that is released already.
    Ref<PackageOperation> UnloadAsync();

private:
    void Unload();
};

} // namespace Engine
