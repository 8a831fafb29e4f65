#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The project's sorting layers, known by name and by id. "Default" is always there with id 0; the game adds the
/// rest at start-up. Renderers and canvases keep the id and read the name through here.
class SortingLayer
{
public:
    /// Registers a layer after the others and answers its id; a name that is there already keeps its id.
    static int Add(std::string_view name);
    /// The id of the layer of that name; 0 (the default layer) for a name that is not registered.
    static int NameToID(std::string_view name);
    /// The name of the layer of that id; empty for an id that is no layer's.
    static std::string IDToName(int id);
    /// Whether a layer of that id is registered.
    static bool IsValid(int id);
    /// The names in drawing order, "Default" first.
    static const std::vector<std::string>& layers();
    /// Back to "Default" alone, for tests.
    static void ResetForTests();
};

} // namespace Engine
