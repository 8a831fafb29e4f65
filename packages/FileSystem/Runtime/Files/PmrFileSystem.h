#pragma once

#include "Base/Json/Json.h"
#include "FileSystem/Runtime/Files/FileProcessor.h"

namespace Palomir
{

enum class PathType
{
    streamingAsset = 0,
    writable = 1,
    writableBundlePath = 2,
    absoluteURL = 3,
    streamingAssetsAssetBundle = 4,
    downloadOrCache = 5,
    unknown = 6,
};

/// Reads configuration data files, usually out of an asset package.
class IPmrDataFileLoader : public virtual Object
{
public:
    virtual Bytes ReadAllBytes(const std::string& assetPath) = 0;
    virtual std::string ReadAllText(const std::string& assetPath) = 0;
};

/// Where the client's files are, and how they are read. The paths are empty until `Initialize`, and the game may change
/// any of them afterwards. Main thread only.
class PmrFileSystem
{
public:
    static std::string writablePath; ///< On Android it ends in "/".
    static std::string writableAssetUrl;
    static std::string writableAssetBundlePath; ///< The bundle paths and URLs end in the platform's name.
    static std::string writableAssetBundleUrl;
    static std::string streamingAssetsPath; ///< The read-only files packed with the application.
    static std::string streamingAssetsUrl;
    static std::string streamingAssetsAssetBundleUrl;
    static std::string streamingAssetsAssetBundlePath;

    /// The cache tree, which `Initialize` creates. There is none on WebGL.
    static std::string logPath;
    static std::string cachePath;
    static std::string appPrefsPath;
    static std::string userPrefsPath;

    /// Switches for the game's own use.
    static inline bool loadDataFromLocalFilePath = false;
    static inline bool loadAssetBundleFromWritablePath = false;

    /// Where an overriding application configuration is looked for; `writablePath` unless set before `Initialize`.
    static std::string appConfigDirectory;

    /// Sets the paths by the platform's rules. Only the first call does anything.
    static void Initialize();

    /// A DefaultFileProcessor until it is replaced.
    static Ref<IFileProcessor> fileProcessor();
    static void setFileProcessor(Ref<IFileProcessor> processor);

    static Ref<IPmrDataFileLoader> configFileLoader();
    static void SetConfigFileLoader(Ref<IPmrDataFileLoader> loader);

    /// The URL of something below one of the four folders; for any other type, `subPath` itself.
    static std::string GetUrl(PathType pathType, std::string_view subPath);
    /// Joins the parts, with "/" for every "\".
    static std::string CombinePath(std::string_view p1, std::string_view p2);

    /// These read through the data-file loader, and raise NullReferenceError while there is none.
    static Bytes ReadConfigAllBytes(const std::string& assetPath);
    static std::string ReadAllText(const std::string& assetPath);

    /// Overwrites the fields that the file names.
    static void ReadAllJson(const std::string& assetPath, Object& target);

    /// `T` is a described record, or `Ref<U>`.
    template <class T>
    static T ReadAllJson(const std::string& assetPath)
    {
        return Json::Read<T>(ReadAllText(assetPath));
    }

    /// The engine has one JSON reader, so these are the two above.
    static void ReadAllJsonFast(const std::string& assetPath, Object& target) { ReadAllJson(assetPath, target); }

    template <class T>
    static T ReadAllJsonFast(const std::string& assetPath)
    {
        return ReadAllJson<T>(assetPath);
    }

    /// Deletes the cache tree, logs and preferences included.
    static void ClearCachePath();
    static void CreateWritableDir();
    /// With true, lists the main paths in "path.txt" of the cache.
    static void DumpPaths(bool dumpToFile);

private:
    static void ApplyPlatformRules();
    static void CreateCachePaths(std::string_view root, std::string_view cacheName);

    static inline bool m_IsInit = false;
};

} // namespace Palomir
