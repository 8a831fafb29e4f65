#pragma once

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"

#include <string>

namespace Palomir
{

/// The stored form of one clip. Its place on the timeline stands beside the JSON, and holds over what that says.
struct PmrTimeSequenceClipDataSource
{
    int group = 0;
    float duration = 0.5f;
    float startAt = 0.0f;
    int trackIndex = 0;
    int clipTypeId = 0;
    std::string clipJsonString;

    /// A new clip of that class. Raises `FormatError` when the text does not fit it, and `CastError` when it is no
    /// clip.
    Ref<PmrTimeSequenceClip> FromJson(const Type& type) const;

    template <std::derived_from<PmrTimeSequenceClip> T>
    Ref<T> FromJson() const
    {
        return FromJson(TypeOf<T>()).template Cast<T>();
    }

    /// Fills the record from the clip. Outside an editor it raises `NotImplementedError`.
    void ToJson(const Ref<PmrTimeSequenceClip>& clip, int typeId);
};

} // namespace Palomir
