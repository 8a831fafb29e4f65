#pragma once

#include "Skeletal/SkeletonDataAsset.h"

namespace Engine
{

/// One instance of a skeleton: how it looks at the moment. Its renderer owns it.
class Skeleton final : public virtual Object
{
public:
    explicit Skeleton(Ref<SkeletonDataAsset> data) : m_Data(std::move(data)) {}

    const Ref<SkeletonDataAsset>& data() const { return m_Data; }

    /// Empty until one is set.
    const std::string& skinName() const { return m_SkinName; }
    /// Raises `ArgumentError` for a skin that the data does not have.
    void SetSkin(std::string_view name);

    Vector2 scale = Vector2::one; ///< A negative factor mirrors it.

private:
    Ref<SkeletonDataAsset> m_Data;
    std::string m_SkinName;
};

} // namespace Engine
