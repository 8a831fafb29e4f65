/*
 * Binds a badge to the game's red-dot tree through hooks shared by all components, and merges two
 * sources into one dot. The client count and the server red point each keep a flag, so that when
 * one source goes quiet the dot can stay for the other. Binding registers the key, pulls its
 * current count and then registers the server ids; unbinding clears the flags and calls the
 * opposite hooks. Key and lists must still be the old ones when unbinding, since they decide which
 * hooks are called.
 */
#include "GUI/Runtime/RedDots/RedDotNodeCompoment.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"

#include <string>

namespace Palomir
{

PMR_REFLECT(RedDotNodeCompoment, Behaviour)
{
    PMR_FIELD(Key);
    PMR_FIELD(RedPoints);
    PMR_FIELD(SystemRedPoints);
    PMR_FIELD(Pic);
    PMR_FIELD(Num);
    PMR_FIELD(ShowNum);
}

namespace
{

/// Vectors nearer than this, squared, count as one.
constexpr float k_SameVectorSquaredDistance = 1e-10f;

struct Hooks
{
    Action<Ref<RedDotNodeCompoment>> registerAutoBind;
    Action<Ref<RedDotNodeCompoment>> unRegisterAutoBind;
    Action<Ref<RedDotNodeCompoment>> registerServerRedPointAutoBind;
    Action<Ref<RedDotNodeCompoment>> unRegisterServerRedPointAutoBind;
    Func<std::int32_t(std::string_view)> getRedDotNum;
};

Hooks& s_Hooks()
{
    return Immortal<Hooks, RedDotNodeCompoment>();
}

/// Calls a hook held over the call, since it may replace itself.
void Call(const Action<Ref<RedDotNodeCompoment>>& hook, RedDotNodeCompoment& component)
{
    if (const Action<Ref<RedDotNodeCompoment>> held = hook)
    {
        held(Ref<RedDotNodeCompoment>(&component));
    }
}

bool HasAny(const std::optional<std::vector<std::int32_t>>& ids)
{
    // An absent list and an empty one both count as having no ids.
    return ids && !ids->empty();
}

} // namespace

Action<Ref<RedDotNodeCompoment>>& RedDotNodeCompoment::RegisterAutoBind()
{
    return s_Hooks().registerAutoBind;
}

Action<Ref<RedDotNodeCompoment>>& RedDotNodeCompoment::UnRegisterAutoBind()
{
    return s_Hooks().unRegisterAutoBind;
}

Action<Ref<RedDotNodeCompoment>>& RedDotNodeCompoment::RegisterServerRedPointAutoBind()
{
    return s_Hooks().registerServerRedPointAutoBind;
}

Action<Ref<RedDotNodeCompoment>>& RedDotNodeCompoment::UnRegisterServerRedPointAutoBind()
{
    return s_Hooks().unRegisterServerRedPointAutoBind;
}

Func<std::int32_t(std::string_view)>& RedDotNodeCompoment::GetRedDotNum()
{
    return s_Hooks().getRedDotNum;
}

void RedDotNodeCompoment::Awake()
{
    // Starts from cleared flags and no earlier registration; the lists are kept, since the binding
    // that follows needs them.
    UnBind(false);
    Bind();
}

void RedDotNodeCompoment::OnDestroy()
{
    UnBind(true);
}

bool RedDotNodeCompoment::HasRedPoints() const
{
    return HasAny(RedPoints) || HasAny(SystemRedPoints);
}

void RedDotNodeCompoment::Bind()
{
    // Without the register hook the count is not pulled either, even when the count hook is
    // installed.
    if (!IsBlank(Key) && RegisterAutoBind())
    {
        Call(RegisterAutoBind(), *this);
        if (const Func<std::int32_t(std::string_view)> count = GetRedDotNum())
        {
            // Pulled at once, so the dot is right without waiting for the next change.
            SetRedDotNum(count(Key));
        }
    }
    if (HasRedPoints())
    {
        Call(RegisterServerRedPointAutoBind(), *this);
    }
}

void RedDotNodeCompoment::UnBind(bool isResetRedPoints)
{
    _curIsShowClineRedPoint = false;
    _curIsShowServerRedPoint = false;
    if (!IsBlank(Key))
    {
        Call(UnRegisterAutoBind(), *this);
    }
    if (HasRedPoints())
    {
        Call(UnRegisterServerRedPointAutoBind(), *this);
    }
    // Dropped only after the hooks have run, so that they can still read the ids they are to
    // unregister.
    if (isResetRedPoints)
    {
        RedPoints.reset();
        SystemRedPoints.reset();
    }
}

void RedDotNodeCompoment::CustomSet(std::string key, std::optional<std::vector<std::int32_t>> redPoints,
                                    std::optional<std::vector<std::int32_t>> systemRedPoints)
{
    // Must come before the new key is stored, or the unregister hook would see the new key and the
    // old one would stay bound.
    UnBind(true);
    Key = std::move(key);
    if (redPoints)
    {
        RedPoints = std::move(redPoints);
    }
    if (systemRedPoints)
    {
        SystemRedPoints = std::move(systemRedPoints);
    }
    Bind();
    // Nothing is bound now, so no hook will set a count, and the dot of the former binding has to
    // be hidden here.
    if (IsBlank(Key) && !HasRedPoints())
    {
        SetCustomRedDotNum(0);
    }
}

void RedDotNodeCompoment::WriteNum(std::int32_t num)
{
    // A count of 1 gives an empty label, 2 gives "2".
    SetNumText(num < 2 ? std::string() : std::to_string(num));
}

void RedDotNodeCompoment::SetRedDotNum(std::int32_t num)
{
    // The flag takes the true client count, before the server point raises it. With a server point
    // set, a count of 0 clears the flag but is shown as 1: the dot stays and the label is empty.
    _curIsShowClineRedPoint = num > 0;
    if (_curIsShowServerRedPoint && num <= 0)
    {
        num = 1;
    }
    SetRedDotImgVis(num > 0);
    if (ShowNum)
    {
        WriteNum(num);
    }
}

void RedDotNodeCompoment::SetServerRedDotNum(std::int32_t num)
{
    _curIsShowServerRedPoint = num > 0;
    // Only the dot changes; the label keeps the last client count written. A server count of 0
    // after a client count of 3 leaves the dot shown.
    SetRedDotImgVis(num > 0 || _curIsShowClineRedPoint);
}

void RedDotNodeCompoment::SetCustomRedDotNum(std::int32_t num)
{
    SetRedDotImgVis(num > 0);
    if (ShowNum)
    {
        WriteNum(num);
    }
}

void RedDotNodeCompoment::SetNumText(std::string_view text)
{
    if (Num)
    {
        Num->setText(std::string(text));
    }
}

void RedDotNodeCompoment::SetRedDotImgVis(bool isShow)
{
    if (Pic)
    {
        // Hidden by scale, not by deactivating, so the object stays active; the shown test reads
        // this same scale back.
        Pic->setLocalScale(isShow ? Vector3::one : Vector3::zero);
    }
}

void RedDotNodeCompoment::DoVisible()
{
    SetRedDotImgVis(true);
}

void RedDotNodeCompoment::DoUnVisible()
{
    // Neither flag is touched, so the next count from either source may show the dot again.
    SetRedDotImgVis(false);
    SetNumText({});
}

bool RedDotNodeCompoment::CurIsShowRed() const
{
    if (!Pic)
    {
        return false;
    }
    // Compared with a tolerance: a hidden dot at scale 0 is off by 1 on each axis, which gives 3,
    // far above the limit.
    const Vector3 offset = Pic->localScale() - Vector3::one;
    return Vector3::Dot(offset, offset) < k_SameVectorSquaredDistance;
}

} // namespace Palomir
