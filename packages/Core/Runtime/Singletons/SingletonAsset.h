#pragma once

#include "Base/Objects/Lifetime.h"
#include "Engine/Objects/Asset.h"

#include <string>

namespace Palomir
{

/// Something that `PmrPreloadManager` sets up at start-up, in two steps.
class IPmrPreloadEvent : public virtual Object
{
public:
    virtual void OnPreload() = 0;
    /// Called once the others have been preloaded too.
    virtual void OnIntializeAfterPreload() = 0;
};

/// What the two kinds of singleton settings asset share. Nothing is loaded on demand, and the instance is never
/// unloaded.
template <class T>
class SingletonAsset : public SettingsAsset
{
public:
    /// Empty until an asset of the class has become the instance.
    static Ref<T> Instance() { return s_Instance(); }
    static bool hasInstanceLoaded() { return s_HasInstanceLoaded; }

    static void ResetStaticVariables()
    {
        s_Instance() = nullptr;
        s_HasInstanceLoaded = false;
    }

protected:
    void BecomeInstance()
    {
        s_Instance() = static_cast<T*>(this);
        s_HasInstanceLoaded = true;
    }

private:
    static Ref<T>& s_Instance() { return Immortal<Ref<T>, SingletonAsset>(); }

    static inline bool s_HasInstanceLoaded = false;
};

/// The base of a settings asset `T` that becomes its class's instance when it is preloaded.
template <class T>
class SingletonPreloadAsset : public SingletonAsset<T>, public IPmrPreloadEvent
{
public:
    std::string assetPath() const { return {}; }

    void OnPreload() override
    {
        this->BecomeInstance();
        DOPreload();
    }

    void OnIntializeAfterPreload() override { DOIntializeAfterPreload(); }

protected:
    virtual void DOPreload() = 0;
    virtual void DOIntializeAfterPreload() = 0;
};

/// The base of a settings asset `T` that becomes its class's instance when it is loaded.
template <class T>
class SingletonProjectAsset : public SingletonAsset<T>
{
public:
    std::string assetPath;

protected:
    /// An override calls this.
    void OnEnable() override { this->BecomeInstance(); }
};

} // namespace Palomir
