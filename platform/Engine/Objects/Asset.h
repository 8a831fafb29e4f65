#pragma once

#include "Base/IO/Bytes.h"
#include "Engine/Objects/EngineObject.h"

#include <string>

namespace Engine
{

/// Content that lives outside scenes and is shared by reference. It ends with its last `Ref`, or when it is destroyed.
class Asset : public EngineObject
{
    PMR_DESCRIBED;

public:
    const std::string& name() const override { return m_Name; }
    void setName(std::string name) override { m_Name = std::move(name); }

private:
    std::string m_Name;
};

/// The bytes of a file.
class TextAsset : public Asset
{
    PMR_DESCRIBED;

public:
    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    explicit TextAsset(std::string_view text) : m_Bytes(text.begin(), text.end()) {}

    const Bytes& bytes() const { return m_Bytes; }

    /// The bytes as UTF-8, without a byte-order mark.
    std::string text() const;

private:
    Bytes m_Bytes;
};

/// An asset that consists of authored fields, and is told when they are ready. Make one in code with
/// `CreateAsset<T>()`.
class SettingsAsset : public Asset
{
public:
    /// Calls `OnEnable`, once. Whatever creates, loads or clones the asset calls this when its fields are set.
    void FinishLoading();

protected:
    virtual void OnEnable() {}
    /// These two run only when the asset is destroyed (as it is when unloaded), not when its last reference goes.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() final;

private:
    bool m_IsLoaded = false;
};

template <std::derived_from<SettingsAsset> T>
Ref<T> CreateAsset()
{
    Ref<T> asset = New<T>();
    asset->FinishLoading();
    return asset;
}

} // namespace Engine
