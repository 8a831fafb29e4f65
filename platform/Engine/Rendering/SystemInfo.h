#pragma once

namespace Engine
{

/// What the graphics device can do. Nothing is asked of a device here: these are the flags of a typical phone, which
/// tests set to try the other branches.
class SystemInfo
{
public:
    static inline bool supportsInstancing = true;
    static inline bool supportsShadows = true;
    /// Whether depth runs from 1 at the near plane to 0 at the far one.
    static inline bool usesReversedZBuffer = false;
};

} // namespace Engine
