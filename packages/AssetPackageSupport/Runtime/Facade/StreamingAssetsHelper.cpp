/*
 * Reads a JSON list of file names into a set, and then answers lookups from memory. `Init` is a
 * routine and may wait for a web request, so it must have run to its end before the first
 * `FileExists`.
 */
#include "AssetPackageSupport/Runtime/Facade/StreamingAssetsHelper.h"

#include "AssetPackage/Building/PackageBuilder.h"
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Web/WebRequest.h"

namespace Palomir
{

PMR_REFLECT(BuildinFileManifest, SettingsAsset)
{
    PMR_FIELD(BuildinFiles);
}

namespace
{

HashSet<std::string>& _cacheData()
{
    return Immortal<HashSet<std::string>, StreamingAssetsHelper>();
}

} // namespace

Routine StreamingAssetsHelper::Init()
{
    const std::string path =
        Path::Combine(Application::environment().streamingAssetsPath, PackageBuilder::k_BuiltinListName);
    std::string json;
    if (Application::platform() == RuntimePlatform::Android)
    {
        const Ref<WebRequest> request = WebRequest::Get(path);
        co_await request->Send();
        // A failed request becomes empty text, and so takes the same path as a missing file on the
        // other platforms.
        json = request->result() == WebResult::Success ? request->text() : std::string();
    }
    else if (File::Exists(path))
    {
        json = File::ReadAllText(path);
    }

    // Set even when there is no list, so that an application packed without one gets false from
    // `FileExists` instead of an error.
    _isInit = true;
    if (!json.empty())
    {
        const auto fileNames = Json::Read<std::vector<std::string>>(json);
        // Names are added to those already there, and duplicates collapse.
        _cacheData().insert(fileNames.begin(), fileNames.end());
    }
}

bool StreamingAssetsHelper::FileExists(std::string_view /*packageName*/, const std::string& fileName)
{
    if (!_isInit)
    {
        throw FileNotFoundError(fileName);
    }
    return _cacheData().Contains(fileName);
}

} // namespace Palomir
