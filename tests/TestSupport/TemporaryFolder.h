#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport
{

/// A new, empty folder that is removed with all it holds when this object ends.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The absolute path, without a trailing slash.
    const std::string& path() const { return m_Path; }

    /// The absolute path of something inside the folder, which need not exist.
    std::string PathOf(std::string_view relativePath) const;

    /// Writes a file, making the folders above it, and returns its absolute path.
    std::string Write(std::string_view relativePath, std::string_view content) const;

    /// The content of a file. Raises if it cannot be read.
    std::string Read(std::string_view relativePath) const;

    bool Contains(std::string_view relativePath) const;

private:
    std::string m_Path;
};

/// The content of any file. Raises if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace TestSupport
