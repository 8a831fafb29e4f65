#pragma once

#include <string>
#include <string_view>

namespace Palomir
{

/// Finds the names that obscured files are stored under: by a table from the build, or by hashing.
class FileNameTranslator
{
public:
    static inline bool isMakeMD5Hash = true;
    static std::string fileLookupName; ///< The usual name of the table's file.

    static void setEncoderKey(std::string_view key);

    /// Replaces the table by the one in the platform's folder of the streaming assets, read through the installed file
    /// processor. A missing file is logged and changes nothing; a name that is listed twice raises DuplicateKeyError.
    static void Initialize(std::string_view dicFilePath);

    /// The name itself when the table does not list it.
    static std::string Translate(std::string_view name);
    static bool TryTranslate(std::string_view name, std::string& stored);

    /// The digest of the name followed by the encoder key. An empty name stays as it is, and so does every name while
    /// `isMakeMD5Hash` is off.
    static std::string MD5Hash(std::string_view name);
    /// The same with the application's identifier for the key.
    static std::string MD5HashWithBundleId(std::string_view name);
    /// The digest of the text alone.
    static std::string MD5Security(std::string_view text);

    static void CreateDirectory(std::string_view path);

private:
    static std::string m_EncoderKey;
};

} // namespace Palomir
