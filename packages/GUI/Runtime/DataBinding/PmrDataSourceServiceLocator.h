#pragma once

#include "Core/Runtime/DataSources/DataSourceService.h"
#include "Core/Runtime/DataSources/DataToStringConverter.h"
#include "GUI/Runtime/RedDots/IRedDotDataService.h"

#include <string>
#include <vector>

namespace Palomir
{

/// Where the user interface finds the services that the game code owns and fills: the global data sources that
/// data-binding nodes without a data-source component of their own read, and the converters from numbers to text that
/// converter nodes name. It only holds references: every slot is empty until the game code installs a service, and
/// using an empty slot raises the null-reference error. A replaced service is not told.
class PmrDataSourceServiceLocator
{
public:
    static Ref<IDataSourceService> dataSourceService();
    static void setDataSourceService(Ref<IDataSourceService> service);
    static Ref<IDataToStringConverterService<int>> intDataToStringConverterService();
    static void setIntDataToStringConverterService(Ref<IDataToStringConverterService<int>> service);
    static Ref<IDataToStringConverterService<std::int64_t>> longDataToStringConverterService();
    static void setLongDataToStringConverterService(Ref<IDataToStringConverterService<std::int64_t>> service);
    static Ref<IDataToStringConverterService<float>> floatDataToStringConverterService();
    static void setFloatDataToStringConverterService(Ref<IDataToStringConverterService<float>> service);
    /// For the game code; nothing of the user interface reads it.
    static Ref<IDurationToStringConverterService<float>> durationDataToStringConverterService();
    static void setDurationDataToStringConverterService(Ref<IDurationToStringConverterService<float>> service);

    /// The keys that the authoring tools' id pickers offer; nothing at run time fills or reads them.
    static std::vector<std::string>& TreeViewOfInts();
    static std::vector<std::string>& TreeViewOfStrings();
    static std::vector<std::string>& TreeViewOfFloats();
    static std::vector<std::string>& TreeViewOfLongs();

    /// Each stores the service in its slot, replacing any earlier one.
    static void SetService(Ref<IDataSourceService> service);
    static void SetService(Ref<IDataToStringConverterService<int>> service);
    static void SetService(Ref<IDataToStringConverterService<std::int64_t>> service);
    static void SetService(Ref<IDataToStringConverterService<float>> service);
    static void SetService(Ref<IDurationToStringConverterService<float>> service);

    /// `Set` of the global source of the value's type.
    static void SetGlobalData(std::string_view key, int value, bool forceSendEvent = false);
    static void SetGlobalData(std::string_view key, std::int64_t value, bool forceSendEvent = false);
    static void SetGlobalData(std::string_view key, float value, bool forceSendEvent = false);
    static void SetGlobalData(std::string_view key, const std::string& value, bool forceSendEvent = false);

    /// The service behind every red-dot badge.
    static Ref<IRedDotDataService> redDotDataService();
    static void setRedDotDataService(Ref<IRedDotDataService> service);
    static void SetService(Ref<IRedDotDataService> service);

    /// Installs a fresh default service in every slot. Listeners of the services it replaces stay with those.
    static void InitializeDefaultDataSources();
};

} // namespace Palomir
