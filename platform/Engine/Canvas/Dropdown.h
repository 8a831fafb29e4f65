#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Objects/EngineEvent.h"

#include <string>
#include <vector>

namespace Engine
{

/// A choice among options that a list opened below it shows. Kept as state: the list is not built, and choosing is
/// setting `value`. The caption shows the chosen option.
class Dropdown : public Selectable, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    struct OptionData
    {
        std::string text;
        Ref<Sprite> image;
    };

    /// Raised with the new index whenever it changes.
    EngineEvent<int> onValueChanged;
    std::vector<OptionData> options;
    Ref<Text> captionText;   ///< Optional.
    Ref<Image> captionImage; ///< Optional.

    int value() const { return m_Value; }
    /// Clamps the index to the options, shows it, and raises `onValueChanged` when it changed.
    void setValue(int value);
    void SetValueWithoutNotify(int value);

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<OptionData> added);
    void ClearOptions();
    /// Writes the chosen option to the caption, or empties it when there are no options.
    void RefreshShownValue();

    bool isExpanded() const { return m_IsExpanded; }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(int value, bool notify);

    int m_Value = 0;
    bool m_IsExpanded = false;
};

} // namespace Engine
