/*
 * Keeps one shared set of service references and hands them out through static accessors. The
 * `SetService` overloads forward to the setter of their slot, while the getters and
 * `SetGlobalData` read the slot afresh on each call, so a replacement takes effect from the next
 * call. `SetGlobalData` needs the data source service to be installed first, for instance by
 * `InitializeDefaultDataSources`.
 */
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include "Base/Objects/Lifetime.h"
#include "GUI/Runtime/RedDots/DefaultRedDotDataService.h"

namespace Palomir
{
namespace
{

// The state behind the accessors, apart from the red-dot service, which has a slot of its own
// below. The references are strong, so an installed service lives at least until its slot is
// overwritten.
struct Slots
{
    Ref<IDataSourceService> dataSourceService;
    Ref<IDataToStringConverterService<int>> intConverters;
    Ref<IDataToStringConverterService<std::int64_t>> longConverters;
    Ref<IDataToStringConverterService<float>> floatConverters;
    Ref<IDurationToStringConverterService<float>> durationConverters;
    std::vector<std::string> treeViewOfInts;
    std::vector<std::string> treeViewOfStrings;
    std::vector<std::string> treeViewOfFloats;
    std::vector<std::string> treeViewOfLongs;
};

// Hands out a reference to the one instance, so what a setter stores is what the getters see.
Slots& GetSlots()
{
    return Immortal<Slots>();
}

} // namespace

// Returned by value: the caller holds its own reference and keeps this service even when the slot
// is replaced meanwhile.
Ref<IDataSourceService> PmrDataSourceServiceLocator::dataSourceService()
{
    return GetSlots().dataSourceService;
}

// Passing an empty reference clears the slot, since the old one is simply overwritten.
void PmrDataSourceServiceLocator::setDataSourceService(Ref<IDataSourceService> service)
{
    GetSlots().dataSourceService = std::move(service);
}

Ref<IDataToStringConverterService<int>> PmrDataSourceServiceLocator::intDataToStringConverterService()
{
    return GetSlots().intConverters;
}

void PmrDataSourceServiceLocator::setIntDataToStringConverterService(Ref<IDataToStringConverterService<int>> service)
{
    GetSlots().intConverters = std::move(service);
}

Ref<IDataToStringConverterService<std::int64_t>> PmrDataSourceServiceLocator::longDataToStringConverterService()
{
    return GetSlots().longConverters;
}

void PmrDataSourceServiceLocator::setLongDataToStringConverterService(
    Ref<IDataToStringConverterService<std::int64_t>> service)
{
    GetSlots().longConverters = std::move(service);
}

Ref<IDataToStringConverterService<float>> PmrDataSourceServiceLocator::floatDataToStringConverterService()
{
    return GetSlots().floatConverters;
}

void PmrDataSourceServiceLocator::setFloatDataToStringConverterService(
    Ref<IDataToStringConverterService<float>> service)
{
    GetSlots().floatConverters = std::move(service);
}

Ref<IDurationToStringConverterService<float>> PmrDataSourceServiceLocator::durationDataToStringConverterService()
{
    return GetSlots().durationConverters;
}

void PmrDataSourceServiceLocator::setDurationDataToStringConverterService(
    Ref<IDurationToStringConverterService<float>> service)
{
    GetSlots().durationConverters = std::move(service);
}

// Returns the list itself, not a copy, so callers add or remove keys in place.
std::vector<std::string>& PmrDataSourceServiceLocator::TreeViewOfInts()
{
    return GetSlots().treeViewOfInts;
}

std::vector<std::string>& PmrDataSourceServiceLocator::TreeViewOfStrings()
{
    return GetSlots().treeViewOfStrings;
}

std::vector<std::string>& PmrDataSourceServiceLocator::TreeViewOfFloats()
{
    return GetSlots().treeViewOfFloats;
}

std::vector<std::string>& PmrDataSourceServiceLocator::TreeViewOfLongs()
{
    return GetSlots().treeViewOfLongs;
}

// The static type of the reference picks the overload, so a new service is first wrapped in a
// reference to its interface, as `InitializeDefaultDataSources` does.
void PmrDataSourceServiceLocator::SetService(Ref<IDataSourceService> service)
{
    setDataSourceService(std::move(service));
}

void PmrDataSourceServiceLocator::SetService(Ref<IDataToStringConverterService<int>> service)
{
    setIntDataToStringConverterService(std::move(service));
}

void PmrDataSourceServiceLocator::SetService(Ref<IDataToStringConverterService<std::int64_t>> service)
{
    setLongDataToStringConverterService(std::move(service));
}

void PmrDataSourceServiceLocator::SetService(Ref<IDataToStringConverterService<float>> service)
{
    setFloatDataToStringConverterService(std::move(service));
}

void PmrDataSourceServiceLocator::SetService(Ref<IDurationToStringConverterService<float>> service)
{
    setDurationDataToStringConverterService(std::move(service));
}

// The value's type alone picks the source: 5 goes to the int source, `std::int64_t{5}` to the long
// one and 5.0f to the float one. A plain 5.0 does not compile, because a double converts equally
// well to all three.
void PmrDataSourceServiceLocator::SetGlobalData(std::string_view key, int value, bool forceSendEvent)
{
    GetSlots().dataSourceService->intDataSource()->Set(key, value, forceSendEvent);
}

void PmrDataSourceServiceLocator::SetGlobalData(std::string_view key, std::int64_t value, bool forceSendEvent)
{
    GetSlots().dataSourceService->longDataSource()->Set(key, value, forceSendEvent);
}

void PmrDataSourceServiceLocator::SetGlobalData(std::string_view key, float value, bool forceSendEvent)
{
    GetSlots().dataSourceService->floatDataSource()->Set(key, value, forceSendEvent);
}

// A string literal lands here too, through a temporary `std::string`, as it converts to none of
// the number types.
void PmrDataSourceServiceLocator::SetGlobalData(std::string_view key, const std::string& value, bool forceSendEvent)
{
    GetSlots().dataSourceService->stringDataSource()->Set(key, value, forceSendEvent);
}

// The getter and the setter both go through this function, so they share one slot.
static Ref<IRedDotDataService>& RedDotSlot()
{
    return Immortal<Ref<IRedDotDataService>, PmrDataSourceServiceLocator>();
}

Ref<IRedDotDataService> PmrDataSourceServiceLocator::redDotDataService()
{
    return RedDotSlot();
}

void PmrDataSourceServiceLocator::setRedDotDataService(Ref<IRedDotDataService> service)
{
    RedDotSlot() = std::move(service);
}

void PmrDataSourceServiceLocator::SetService(Ref<IRedDotDataService> service)
{
    setRedDotDataService(std::move(service));
}

// Overwrites whatever the service slots hold, so a custom service has to be installed after this
// call. Nothing is copied from the replaced services, and the tree-view lists are left as they
// are.
void PmrDataSourceServiceLocator::InitializeDefaultDataSources()
{
    SetService(Ref<IRedDotDataService>(New<DefaultRedDotDataService>()));
    SetService(Ref<IDataSourceService>(New<DefaultDataSourceService>()));
    SetService(Ref<IDataToStringConverterService<int>>(New<DefaultDataToStringConverterService<int>>()));
    SetService(Ref<IDataToStringConverterService<float>>(New<DefaultDataToStringConverterService<float>>()));
    SetService(
        Ref<IDataToStringConverterService<std::int64_t>>(New<DefaultDataToStringConverterService<std::int64_t>>()));
    SetService(Ref<IDurationToStringConverterService<float>>(New<DefaultDurationToStringConverterService<float>>()));
}

} // namespace Palomir
