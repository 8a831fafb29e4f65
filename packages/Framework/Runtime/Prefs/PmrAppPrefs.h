#pragma once

#include "Framework/Runtime/Prefs/IPmrPrefsFile.h"

namespace Palomir
{

/// The framework's and the launcher's own preferences.
class PmrAppPrefs
{
public:
    static constexpr const char* s_FileName = "AppPrefs.txt";
    static constexpr const char* k_AppOpenCount = "PmrAppPrefs.appOpenCount";
    static constexpr const char* k_ResourceVersion = "PmrAppPrefs.resourceVersion";
    static constexpr const char* k_ResourceGroupVersion = "PmrAppPrefs.resourceGroupVersion_{0}";

    /// Given to the file when that is made; later changes do not reach it.
    static bool autoSave;

    /// Made and loaded on first use, so the file system must be set up by then.
    static Ref<IPmrPrefsFile> appPrefs();

    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetInt(const std::string& name, int value);
    static std::string GetString(const std::string& name, const std::string& defaultValue = {});
    static void SetString(const std::string& name, const std::string& value);
    static void DeleteAll();

    /// The launcher adds one at every start.
    static int appOpenCount() { return GetInt(k_AppOpenCount); }
    static void setAppOpenCount(int count) { SetInt(k_AppOpenCount, count); }

    static int resourceVersion() { return GetInt(k_ResourceVersion); }
    static void setResourceVersion(int version) { SetInt(k_ResourceVersion, version); }

    static int GetResourceGroupVersion(int id);
    static void SetResourceGroupVersion(int id, int value);

    /// The seed that the code files were scrambled with; by default the packer's default. It is never written to the
    /// file, and must not be logged.
    static const std::string& k_eKeyStr();
    static void SetCodeSeed(std::string seed);
};

} // namespace Palomir
