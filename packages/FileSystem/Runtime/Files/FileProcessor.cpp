#include "FileSystem/Runtime/Files/FileProcessor.h"

#include "AssetPackage/AssetBundle.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Text/Unicode.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Engine/Application/Application.h"
#include "FileSystem/Runtime/Files/FileNameTranslator.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"

namespace Palomir
{
namespace
{

bool TryReadFile(std::string_view path, Bytes& bytes)
{
    const bool exists = File::Exists(path);
    bytes = exists ? File::ReadAllBytes(path) : Bytes();
    return exists;
}

std::string StreamingBundlePath(std::string_view storedName)
{
    return Path::Combine(PmrFileSystem::streamingAssetsAssetBundlePath, storedName);
}

/// One byte for each UTF-16 unit, with "?" for those outside ASCII.
Bytes ToAscii(std::string_view text)
{
    constexpr char16_t k_LastAscii = 0x7F;
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text))
    {
        bytes.push_back(static_cast<std::uint8_t>(unit <= k_LastAscii ? unit : u'?'));
    }
    return bytes;
}

} // namespace

bool DefaultFileProcessor::ProcessFile(std::string_view filePath, Bytes& bytes)
{
    return TryReadFile(filePath, bytes);
}

std::string DefaultFileProcessor::ProcessFileContent(MutableByteSpan bytes)
{
    return DecodeUtf8(bytes);
}

std::string DefaultFileProcessor::ProcessFileContentWithBundleIdKey(MutableByteSpan bytes)
{
    return DecodeUtf8(bytes);
}

Ref<AssetBundle> DefaultFileProcessor::LoadEncodeABFromStreamingAssets(std::string_view bundleName)
{
    return AssetBundle::LoadFromFile(StreamingBundlePath(bundleName));
}

void ObscureFileProcessor::Initialize(std::string_view fileNameLookupPath, std::string_view key)
{
    m_Key = ToAscii(key);
    FileNameTranslator::setEncoderKey(key);
    FileNameTranslator::Initialize(fileNameLookupPath);
}

std::string ObscureFileProcessor::MD5HashFileName(std::string_view name)
{
    return FileNameTranslator::MD5Hash(name);
}

std::string ObscureFileProcessor::MD5HashFileNameWithBundleId(std::string_view name)
{
    return FileNameTranslator::MD5HashWithBundleId(name);
}

std::string ObscureFileProcessor::ProcessAppConfigName(std::string_view name)
{
    return FileNameTranslator::MD5HashWithBundleId(name);
}

std::string ObscureFileProcessor::ProcessFileName(std::string_view name)
{
    return FileNameTranslator::Translate(name);
}

bool ObscureFileProcessor::ProcessFile(std::string_view filePath, Bytes& bytes)
{
    if (!TryReadFile(filePath, bytes))
    {
        return false;
    }
    ProcessBytes(bytes);
    return true;
}

std::string ObscureFileProcessor::ProcessFileContent(std::string_view text)
{
    Bytes bytes = ToBytes(text);
    return ProcessFileContent(bytes);
}

std::string ObscureFileProcessor::ProcessFileContent(MutableByteSpan bytes)
{
    ProcessBytes(bytes);
    return DecodeUtf8(bytes);
}

void ObscureFileProcessor::ProcessBytes(MutableByteSpan bytes)
{
    CryptoUtils::XORDecode(bytes, ByteSpan(m_Key));
}

std::string ObscureFileProcessor::ProcessFileContentWithBundleIdKey(MutableByteSpan bytes)
{
    CryptoUtils::XORDecode(bytes, Application::environment().identifier);
    return DecodeUtf8(bytes);
}

Ref<AssetBundle> ObscureFileProcessor::LoadEncodeABFromStreamingAssets(std::string_view bundleName)
{
    Bytes bytes = File::ReadAllBytes(StreamingBundlePath(ProcessFileName(bundleName)));
    ProcessBytes(bytes);
    return AssetBundle::LoadFromMemory(std::move(bytes));
}

std::uint64_t ObscureFileProcessor::GetStreamingAssetABOffset(std::string_view /*bundleName*/)
{
    return m_Key.size();
}

} // namespace Palomir
