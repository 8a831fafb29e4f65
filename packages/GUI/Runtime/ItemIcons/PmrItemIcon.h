#pragma once

#include "Engine/Maths/Vector3.h"
#include "GUI/Runtime/ItemIcons/PmrItemIconBase.h"

#include <cstdint>
#include <string>

namespace Palomir
{

enum class IconTypeEnum : std::int32_t
{
    PropIcon = 0,
    FragIcon = 1,
    EquipIcon = 2,
    VirtualIcon = 3,
    HeroIcon = 4,
    ALuIcon = 5,
    HeroEquipIcon = 6,
};

/// A marker of the game code's icon parameter records.
class IIconParams : public virtual Object
{
};

/// The game code's logic of one icon, to which the icon forwards its state changes.
class IIconData : public virtual Object
{
public:
    virtual bool UsePreviewTip() const = 0;
    virtual void Refresh() = 0;
    virtual void ChangeIconData(int itemNo, std::int64_t num, const std::string& tagType) = 0;
    virtual void ChangeIconData(IconTypeEnum iconType, const Ref<IIconParams>& iconParams) = 0;
    virtual void Dispose() = 0;
    virtual void SetClickEvent(Action<std::int32_t> callback) = 0;
    virtual void SetAddClickEvent(Action<> callback) = 0;
    virtual void HandleClickEvent() = 0;
    virtual void SetGray(bool isGray) = 0;
    virtual void SetIsSelect(bool isSelect) = 0;
    virtual void SetIsLock(bool isLock) = 0;
    virtual void SetDisabled(bool isDisabled) = 0;
    virtual void SetEffectScale(Vector3 scale) = 0;
    virtual void SetEffectActive(bool active) = 0;
};

/// An item icon bound to the game code's icon logic.
class PmrItemIcon : public PmrItemIconBase
{
    PMR_DESCRIBED;

public:
    IconTypeEnum IconType() const { return iconType; }
    /// Refreshes the bound icon data.
    void setIconType(IconTypeEnum type);
    void BindIconData(const Ref<IIconData>& data, IconTypeEnum type);
    const Ref<IIconData>& GetIconData() const { return iconData; }
    void ChangeIconData(int itemNo, std::int64_t count, const std::string& tagType);
    void ChangeIconData(IconTypeEnum type, const Ref<IIconParams>& iconParams);
    /// Without icon data the callback waits for the next binding.
    void SetClickEvent(Action<std::int32_t> action);
    void HandleClickEvent();
    void SetGray(bool isGray);
    void SetIsSelect(bool isSelect);
    void SetIsLock(bool isLock);
    void SetDisabled(bool isDisabled);
    void SetScaleEff(Vector3 scale);
    void SetEffectActive(bool active);
    void UnBindIconData();

    bool usePreviewTip = false;
    std::int32_t ItemNumScale = 1;

protected:
    void OnDestroy() override;

private:
    Ref<IIconData> iconData;
    IconTypeEnum iconType = IconTypeEnum::PropIcon;
    Action<std::int32_t> customClickEvent;
};

} // namespace Palomir
