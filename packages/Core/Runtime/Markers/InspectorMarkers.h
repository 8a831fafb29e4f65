#pragma once

#include "Base/Reflection/Attribute.h"

#include <string>

namespace Palomir
{

// Markers that tell an editor how to show a type or a field. The running game never reads them.

/// A reference that must be set.
struct CheckForNullAttribute : FieldDrawerAttribute
{
};

/// An integer that is edited as a layer.
struct LayerFieldAttribute final : FieldDrawerAttribute
{
};

/// A text that is edited as the name of a layer.
struct LayerFieldNameAttribute final : FieldDrawerAttribute
{
};

/// A field that is edited as a sorting layer.
struct SortingLayerFieldAttribute final : FieldDrawerAttribute
{
};

/// An id that is picked among those of one kind.
struct PmrIdFieldAttribute final : FieldDrawerAttribute
{
    explicit PmrIdFieldAttribute(std::string type) : idType(std::move(type)) {}

    std::string idType;
};

/// The id of a floating text, whose kind stands in another field.
struct WorldFloatingTextPmrIdFieldAttribute : FieldDrawerAttribute
{
    explicit WorldFloatingTextPmrIdFieldAttribute(std::string enumFieldName)
        : worldFloatingTextFieldName(std::move(enumFieldName))
    {
    }

    std::string worldFloatingTextFieldName;
};

/// The icon of a task type.
struct IconNameAttribute : Attribute
{
    /// Stands for the package's folder in `IconPath`.
    static constexpr const char* PACKAGE_ROOT = "ROOT";

    IconNameAttribute() = default;
    explicit IconNameAttribute(std::string inputIconName) : IconName(std::move(inputIconName)) {}

    std::string IconPath() const;

    std::string IconName = "Play.png";
};

/// A method that is offered as a button.
struct PmrCustomButtonAttribute : Attribute
{
    explicit PmrCustomButtonAttribute(std::string buttonName) : ButtonName(std::move(buttonName)) {}

    std::string ButtonName;
};

/// A note shown beside a member.
struct PmrInfoBoxAttribute : Attribute
{
    std::string message;
};

/// A heading shown above a member.
struct PmrTitleAttribute : Attribute
{
    explicit PmrTitleAttribute(std::string title) : Title(std::move(title)) {}

    std::string Title;
};

/// Where a type stands in the context menu.
struct RightClickMenuPath final : Attribute
{
    explicit RightClickMenuPath(std::string p) : menuPath(std::move(p)) {}

    std::string menuPath;
};

/// The folder in which new assets of a type are created.
struct PmrAssetCreateDirectoryAttribute : Attribute
{
    std::string directory = "Assets/GameAssets/Prefabs/Preloads/Settings";
};

/// An asset type's entry in the creation menu.
struct PmrAssetMenuAttribute : Attribute
{
    std::string menuName;
    std::string assetFileName;
    bool isSingleton = false;
};

} // namespace Palomir
