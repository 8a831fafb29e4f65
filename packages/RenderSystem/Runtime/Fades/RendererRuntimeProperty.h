#pragma once

#include "Engine/Rendering/Renderer.h"

#include <string>

namespace Palomir
{

/// What a vision blocker fades on one renderer. Every kind follows one protocol: `DOIntialize` once (false leaves the
/// record out), then for each fade `OnBeforeFade`, `ChangeValue` with t rising from 0 on every frame, and
/// `OnAfterFadeIn` or `OnAfterFadeOut` at the end.
///
/// This plain kind hides its renderer for the whole of a fade and shows it again when a fade-in ends.
class RendererRuntimeProperty : public virtual Object
{
    PMR_DESCRIBED;

public:
    /// Where a fade starts from.
    enum class eValueSource
    {
        Material = 0, ///< The material's current value.
        Input = 1,    ///< The stored default value.
    };

    /// Captures the default value in the editor; nothing at run time calls it.
    virtual void GetDefaultNameHashValue() {}
    virtual bool DOIntialize();
    virtual void DODefault();
    virtual void ChangeValue(float t) {}
    virtual void OnBeforeFade(bool fadeOut);
    virtual void OnAfterFadeIn() { DODefault(); }
    virtual void OnAfterFadeOut() {}

protected:
    Ref<Renderer> m_renderer;
    Ref<Shader> m_shader; ///< Given to the renderer's own material while fading, when set.
    std::string m_nameHashString;
    std::string m_keyword; ///< Enabled on the renderer's own material while fading, when set.
    eValueSource m_valueSource = eValueSource::Material;
    int m_nameHash = 0;
    Ref<Material> m_defaultMaterial; ///< The shared material, kept when `m_shader` is set.
};

/// Moves one shader value of the renderer's own material between its default and a target, linearly in t. The first
/// fade with a shader or keyword changes the renderer's own material for good; with a shader, the end of a fade-in
/// gives the renderer its shared material back.
template <class T>
class RendererRuntimeValueOf : public RendererRuntimeProperty
{
public:
    void GetDefaultNameHashValue() override;
    void DODefault() override;
    void ChangeValue(float t) override;
    void OnBeforeFade(bool fadeOut) override;

protected:
    static T Read(const Material& material, int id);
    static void Write(Material& material, int id, T value);

    T m_target{};       ///< Where a fade-out goes.
    T m_defaultValue{}; ///< Captured in the editor.
    T m_source{};
    T m_destination{};
};

class RendererRuntimeFloat final : public RendererRuntimeValueOf<float>
{
    PMR_DESCRIBED;
};

class RendererRuntimeColor final : public RendererRuntimeValueOf<Color>
{
    PMR_DESCRIBED;
};

} // namespace Palomir
