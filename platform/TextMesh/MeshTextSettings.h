#pragma once

#include "Engine/Objects/Asset.h"
#include "TextMesh/MeshTextStyleSheet.h"

namespace Engine
{

/// What every `MeshText` falls back on. One asset is in use at a time.
class MeshTextSettings : public SettingsAsset
{
public:
    /// The asset in use; one with the defaults when none has been set, or that has been unloaded.
    static Ref<MeshTextSettings> current();
    static void setCurrent(Ref<MeshTextSettings> settings);

    float defaultFontSize = 36.0f;
    /// The style sheet of texts without their own.
    Ref<MeshTextStyleSheet> defaultStyleSheet;
};

} // namespace Engine
