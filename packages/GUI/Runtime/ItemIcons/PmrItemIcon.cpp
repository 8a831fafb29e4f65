/*
 * Forwards an icon's state changes to the icon data bound to it, which holds the actual logic.
 * Binding stores the data, sets the type, which refreshes the data, and then hands over a click
 * callback that was set beforehand. Changing the data, selecting, locking and handling a click
 * need a binding first. Unbinding, which destruction also does, disposes of the data.
 */
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(IconTypeEnum, PropIcon, FragIcon, EquipIcon, VirtualIcon, HeroIcon, ALuIcon, HeroEquipIcon);

PMR_REFLECT(PmrItemIcon, PmrItemIconBase)
{
    PMR_FIELD(iconType);
    PMR_FIELD(usePreviewTip);
    PMR_FIELD(ItemNumScale);
}

void PmrItemIcon::setIconType(IconTypeEnum type)
{
    // Stored before the refresh, so data that reads the type back sees the new one. The refresh
    // runs even when the type is unchanged.
    iconType = type;
    if (iconData)
    {
        iconData->Refresh();
    }
}

void PmrItemIcon::BindIconData(const Ref<IIconData>& data, IconTypeEnum type)
{
    iconData = data;
    setIconType(type);
    if (customClickEvent && iconData)
    {
        // The exchange leaves the waiting callback empty, so a later binding does not receive it
        // again.
        iconData->SetClickEvent(std::exchange(customClickEvent, nullptr));
    }
}

void PmrItemIcon::ChangeIconData(int itemNo, std::int64_t count, const std::string& tagType)
{
    customClickEvent = nullptr;
    iconData->ChangeIconData(itemNo, count, tagType);
}

void PmrItemIcon::ChangeIconData(IconTypeEnum type, const Ref<IIconParams>& iconParams)
{
    customClickEvent = nullptr;
    iconData->ChangeIconData(type, iconParams);
}

void PmrItemIcon::SetClickEvent(Action<std::int32_t> action)
{
    if (iconData)
    {
        iconData->SetClickEvent(std::move(action));
    }
    else
    {
        customClickEvent = std::move(action);
    }
}

void PmrItemIcon::HandleClickEvent()
{
    iconData->HandleClickEvent();
}

void PmrItemIcon::SetIsSelect(bool isSelect)
{
    iconData->SetIsSelect(isSelect);
}

void PmrItemIcon::SetIsLock(bool isLock)
{
    iconData->SetIsLock(isLock);
}

void PmrItemIcon::SetGray(bool isGray)
{
    if (iconData)
    {
        iconData->SetGray(isGray);
    }
}

void PmrItemIcon::SetDisabled(bool isDisabled)
{
    if (iconData)
    {
        iconData->SetDisabled(isDisabled);
    }
}

void PmrItemIcon::SetScaleEff(Vector3 scale)
{
    if (iconData)
    {
        iconData->SetEffectScale(scale);
    }
}

void PmrItemIcon::SetEffectActive(bool active)
{
    if (iconData)
    {
        iconData->SetEffectActive(active);
    }
}

void PmrItemIcon::UnBindIconData()
{
    // The member is emptied before Dispose runs: a call back into this icon meanwhile finds no
    // data, and a second unbind does nothing.
    if (const Ref<IIconData> data = std::exchange(iconData, nullptr))
    {
        data->Dispose();
    }
}

void PmrItemIcon::OnDestroy()
{
    UnBindIconData();
    PmrItemIconBase::OnDestroy();
}

} // namespace Palomir
