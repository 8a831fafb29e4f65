#pragma once

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

/// The value that a typed clip may give its target when the timeline starts.
template <class T>
struct PmrClipInitializer
{
    T value{};
    bool enabled = false;

    const T& Value() const { return value; }
    bool Enabled() const { return enabled; }

    /// Calls back only when enabled.
    void Initialize(const Action<>& callback) const
    {
        if (enabled)
        {
            callback.InvokeIfSet();
        }
    }

    PMR_REFLECT_TEMPLATE(PmrClipInitializer)
    {
        PMR_FIELD(value);
        PMR_FIELD(enabled);
    }
};

/// The base of clips that animate one value of type `T`, which they put back after a preview. Unlike other clips they
/// are not rewound when a timeline starts: to play one again, `Reset` it or its runtime.
template <class T>
class PmrTimeSequenceClipCore : public PmrTimeSequenceClip
{
public:
    void OnTimelineStarted() override { Initialize(); }

    void OnPreviewModeChanged(bool previewMode) override
    {
        if (!CanBePlayedInPreviewMode())
        {
            return;
        }
        if (previewMode)
        {
            _storedValue = GetCurrentValue();
            Initialize();
        }
        else
        {
            SetValue(_storedValue);
        }
    }

    bool CanBePlayedInPreviewMode() const override { return true; }

    virtual T GetCurrentValue() const = 0;
    virtual void SetValue(const T& newValue) = 0;

    PmrClipInitializer<T> initializer;

    PMR_REFLECT_TEMPLATE(PmrTimeSequenceClipCore, PmrTimeSequenceClip) { PMR_FIELD(initializer); }

private:
    void Initialize() { initializer.Initialize(Bind(this, &PmrTimeSequenceClipCore::SetInitialValue)); }
    void SetInitialValue() { SetValue(initializer.Value()); }

    T _storedValue{};
};

} // namespace Palomir
