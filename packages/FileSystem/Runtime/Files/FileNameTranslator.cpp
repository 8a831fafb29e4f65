#include "FileSystem/Runtime/Files/FileNameTranslator.h"

#include "Base/Collections/HashMap.h"
#include "Base/IO/BinaryReader.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"

namespace Palomir
{
namespace
{

using NameTable = HashMap<std::string, std::string>;

NameTable& FileLookup()
{
    return Immortal<NameTable, FileNameTranslator>();
}

NameTable ReadNameTable(ByteSpan bytes)
{
    constexpr size_t k_SmallestEntry = 2;
    BinaryReader reader(bytes);
    NameTable table;
    for (int left = reader.ReadCount(k_SmallestEntry); left > 0; --left)
    {
        const std::string name = reader.ReadString();
        table.Add(name, reader.ReadString());
    }
    return table;
}

std::string HashName(std::string_view name, std::string_view key)
{
    const bool isHashed = FileNameTranslator::isMakeMD5Hash && !name.empty();
    return isHashed ? CryptoUtils::StringMD5(std::string(name).append(key)) : std::string(name);
}

} // namespace

[[clang::no_destroy]] std::string FileNameTranslator::fileLookupName = "lookupName.bytes";
[[clang::no_destroy]] std::string FileNameTranslator::m_EncoderKey;

void FileNameTranslator::setEncoderKey(std::string_view key)
{
    m_EncoderKey = key;
}

void FileNameTranslator::Initialize(std::string_view dicFilePath)
{
    const std::string path = Path::Combine(PmrFileSystem::streamingAssetsAssetBundlePath, dicFilePath);
    Bytes bytes;
    if (!PmrFileSystem::fileProcessor()->ProcessFile(path, bytes))
    {
        EngineLog::Error(Format("Load fileLookupName Exception {0} data is null.", path));
        return;
    }
    FileLookup() = ReadNameTable(bytes);
}

std::string FileNameTranslator::Translate(std::string_view name)
{
    return FileLookup().GetOrDefault(name, std::string(name));
}

bool FileNameTranslator::TryTranslate(std::string_view name, std::string& stored)
{
    const std::string* found = FileLookup().Find(name);
    stored = found != nullptr ? *found : "";
    return found != nullptr;
}

std::string FileNameTranslator::MD5Hash(std::string_view name)
{
    return HashName(name, m_EncoderKey);
}

std::string FileNameTranslator::MD5HashWithBundleId(std::string_view name)
{
    return HashName(name, Application::environment().identifier);
}

std::string FileNameTranslator::MD5Security(std::string_view text)
{
    return CryptoUtils::StringMD5(text);
}

void FileNameTranslator::CreateDirectory(std::string_view path)
{
    Directory::Create(path);
}

} // namespace Palomir
