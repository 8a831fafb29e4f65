#include "FileSystem/Runtime/Files/PmrFileSystem.h"

#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Globals/PmrCore.h"
#include "Engine/Application/Application.h"
#include "FileSystem/Runtime/Files/FileTools.h"
#include "FileSystem/Runtime/Files/ProjectExtensionSettings.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PathType, streamingAsset, writable, writableBundlePath, absoluteURL, streamingAssetsAssetBundle,
                 downloadOrCache, unknown);

namespace
{

constexpr std::string_view k_CacheName = "PmrCache";

struct Services
{
    Ref<IFileProcessor> fileProcessor = New<DefaultFileProcessor>();
    Ref<IPmrDataFileLoader> configFileLoader;
};

Services& GetServices()
{
    return Immortal<Services>();
}

std::string FileUrl(const std::string& path)
{
    return "file://" + path;
}

/// With its trailing "/"; the path itself when it has no parent.
std::string ParentWithSlash(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash != std::string::npos ? path.substr(0, slash + 1) : path;
}

} // namespace

[[clang::no_destroy]] std::string PmrFileSystem::writablePath;
[[clang::no_destroy]] std::string PmrFileSystem::writableAssetUrl;
[[clang::no_destroy]] std::string PmrFileSystem::writableAssetBundlePath;
[[clang::no_destroy]] std::string PmrFileSystem::writableAssetBundleUrl;
[[clang::no_destroy]] std::string PmrFileSystem::streamingAssetsPath;
[[clang::no_destroy]] std::string PmrFileSystem::streamingAssetsUrl;
[[clang::no_destroy]] std::string PmrFileSystem::streamingAssetsAssetBundleUrl;
[[clang::no_destroy]] std::string PmrFileSystem::streamingAssetsAssetBundlePath;
[[clang::no_destroy]] std::string PmrFileSystem::logPath;
[[clang::no_destroy]] std::string PmrFileSystem::cachePath;
[[clang::no_destroy]] std::string PmrFileSystem::appPrefsPath;
[[clang::no_destroy]] std::string PmrFileSystem::userPrefsPath;
[[clang::no_destroy]] std::string PmrFileSystem::appConfigDirectory;

void PmrFileSystem::Initialize()
{
    if (m_IsInit)
    {
        return;
    }
    ApplyPlatformRules();

    const std::string platformFolder = Format("/{0}", PmrCore::GetPlatformName());
    writableAssetUrl = FileUrl(writablePath);
    writableAssetBundlePath = writablePath + platformFolder;
    writableAssetBundleUrl = writableAssetUrl + platformFolder;
    streamingAssetsAssetBundleUrl = streamingAssetsUrl + platformFolder;
    streamingAssetsAssetBundlePath = streamingAssetsPath + platformFolder;
    if (appConfigDirectory.empty())
    {
        appConfigDirectory = writablePath;
    }
    m_IsInit = true;
}

void PmrFileSystem::ApplyPlatformRules()
{
    const Environment& environment = Application::environment();
    const bool isAndroid = environment.platform == RuntimePlatform::Android;
    const bool isWeb = environment.platform == RuntimePlatform::WebGL;

    // On these two the engine's path is a URL already.
    streamingAssetsPath = environment.streamingAssetsPath;
    streamingAssetsUrl = isAndroid || isWeb ? streamingAssetsPath : FileUrl(streamingAssetsPath);

    if (Application::isEditor())
    {
        const std::string project = Directory::GetCurrentDirectory();
        writablePath = CombinePath(project, ProjectExtensionSettings::editorCustom().writablePath);
        CreateCachePaths(project, ProjectExtensionSettings::editorCustom().cachePath);
        return;
    }
    writablePath = isAndroid ? ParentWithSlash(environment.persistentDataPath) : environment.persistentDataPath;
    if (!isWeb)
    {
        CreateCachePaths(writablePath, k_CacheName);
    }
}

void PmrFileSystem::CreateCachePaths(std::string_view root, std::string_view cacheName)
{
    cachePath = CombinePath(root, cacheName);
    logPath = CombinePath(cachePath, "Log");
    userPrefsPath = CombinePath(cachePath, "UserPrefs");
    appPrefsPath = CombinePath(cachePath, "AppPrefs");
    for (const std::string& path : {cachePath, logPath, userPrefsPath, appPrefsPath})
    {
        Directory::Create(path);
    }
}

Ref<IFileProcessor> PmrFileSystem::fileProcessor()
{
    return GetServices().fileProcessor;
}

void PmrFileSystem::setFileProcessor(Ref<IFileProcessor> processor)
{
    GetServices().fileProcessor = std::move(processor);
}

Ref<IPmrDataFileLoader> PmrFileSystem::configFileLoader()
{
    return GetServices().configFileLoader;
}

void PmrFileSystem::SetConfigFileLoader(Ref<IPmrDataFileLoader> loader)
{
    GetServices().configFileLoader = std::move(loader);
}

std::string PmrFileSystem::GetUrl(PathType pathType, std::string_view subPath)
{
    switch (pathType)
    {
    case PathType::streamingAsset:
        return CombinePath(streamingAssetsUrl, subPath);
    case PathType::writable:
        return CombinePath(writableAssetUrl, subPath);
    case PathType::writableBundlePath:
        return CombinePath(writableAssetBundleUrl, subPath);
    case PathType::streamingAssetsAssetBundle:
        return CombinePath(streamingAssetsAssetBundleUrl, subPath);
    default:
        return std::string(subPath);
    }
}

std::string PmrFileSystem::CombinePath(std::string_view p1, std::string_view p2)
{
    return Replace(Path::Combine(p1, p2), '\\', '/');
}

Bytes PmrFileSystem::ReadConfigAllBytes(const std::string& assetPath)
{
    return configFileLoader()->ReadAllBytes(assetPath);
}

std::string PmrFileSystem::ReadAllText(const std::string& assetPath)
{
    return configFileLoader()->ReadAllText(assetPath);
}

void PmrFileSystem::ReadAllJson(const std::string& assetPath, Object& target)
{
    Json::Overwrite(ReadAllText(assetPath), target);
}

void PmrFileSystem::ClearCachePath()
{
    Directory::Delete(cachePath, true);
}

void PmrFileSystem::CreateWritableDir()
{
    Directory::Create(writablePath);
    Directory::Create(writableAssetBundlePath);
}

void PmrFileSystem::DumpPaths(bool dumpToFile)
{
    // Where the cache path is unset (as on WebGL) the file would land in the working directory.
    if (dumpToFile && !cachePath.empty())
    {
        const std::array lines = {
            "writablePath: " + writablePath, "writableAssetBundlePath: " + writableAssetBundlePath,
            "streamingAssetsPath: " + streamingAssetsPath,
            "streamingAssetsAssetBundlePath:" + streamingAssetsAssetBundlePath, "cachePath: " + cachePath};
        FileTools::WriteAllLines(CombinePath(cachePath, "path.txt"), lines);
    }
}

} // namespace Palomir
