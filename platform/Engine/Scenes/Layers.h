#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

/// The names of the 32 layers. A layer mask is an `int` with one bit per layer. Layer 0 is "Default", 2 is
/// "Ignore Raycast" and 5 is "UI"; the game names the others.
class Layers
{
public:
    static constexpr int k_Count = 32;
    static constexpr int k_Everything = -1;

    static void SetName(int layer, std::string name);
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// Empty for a layer without a name.
    static std::string LayerToName(int layer);
    /// Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static constexpr int MaskOf(int layer) { return static_cast<int>(1U << (layer & (k_Count - 1))); }
    static constexpr bool IsInMask(int layer, int mask) { return (mask & MaskOf(layer)) != 0; }

    /// Gives the layer back, or raises `RangeError`.
    static int Check(int layer);
};

} // namespace Engine
