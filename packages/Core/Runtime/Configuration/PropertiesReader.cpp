#include "Core/Runtime/Configuration/PropertiesReader.h"

#include "Base/IO/File.h"

#include <optional>

namespace Palomir
{

namespace
{

constexpr std::string_view k_LineBreaks = "\r\n";
constexpr char k_WrittenSeparator = ':';

struct Pair
{
    std::string key;
    std::string value;
};

/// Takes the first line, and its break, off the text.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of(k_LineBreaks));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
    return line;
}

bool BeginsRawData(std::string_view line)
{
    return TrimStart(line).starts_with(PropertiesReader::k_RawDataKey);
}

std::string ReadSide(std::string_view text, bool keepsQuotes)
{
    return keepsQuotes ? std::string(Trim(text)) : Replace(Trim(text), "\"", "");
}

/// None for a line that is skipped.
std::optional<Pair> ReadPair(std::string_view line, char split, bool keepsQuotes)
{
    line = Trim(line);
    const size_t separator = line.find(split);
    if (line.starts_with('#') || separator == std::string_view::npos)
    {
        return std::nullopt;
    }
    Pair pair{ReadSide(line.substr(0, separator), keepsQuotes), ReadSide(line.substr(separator + 1), keepsQuotes)};
    return pair.key.empty() ? std::nullopt : std::optional(std::move(pair));
}

/// The line of one pair, which the reader must take back as it stands.
std::string WritePair(const std::string& key, const std::string& value, bool keepsQuotes)
{
    const std::string line = key + k_WrittenSeparator + value;
    const std::optional<Pair> readBack = ReadPair(line, k_WrittenSeparator, keepsQuotes);
    const bool isSplit =
        line.find_first_of(k_LineBreaks) != std::string::npos || key.find(k_WrittenSeparator) != std::string::npos;
    // Trimming and the removal of quotes would change the pair without a word.
    const bool isChanged = !readBack || readBack->key != key || readBack->value != value;
    if (isSplit || BeginsRawData(line) || isChanged)
    {
        throw FormatError(Format("The property \"{0}\" cannot be written so that it reads back.", key));
    }
    return line + "\r\n";
}

} // namespace

PropertiesReader::PropertiesReader(std::string_view text, char split)
{
    LoadFromReader(text, split);
}

void PropertiesReader::LoadFromReader(std::string_view text, char split)
{
    // The text may be one of the store's own values, such as its raw data.
    const Properties former = std::exchange(_properties, {});
    while (!text.empty())
    {
        const std::string_view line = TakeLine(text);
        if (BeginsRawData(line))
        {
            _properties.Add(std::string(k_RawDataKey), std::string(text));
            return;
        }
        if (std::optional<Pair> pair = ReadPair(line, split, keepsQuotes))
        {
            _properties.Add(pair->key, std::move(pair->value));
        }
    }
}

std::string PropertiesReader::GetString(std::string_view propName, std::string_view defaultValue) const
{
    return GetOr(propName, std::string(defaultValue));
}

int PropertiesReader::GetInt(std::string_view propName, int defaultValue) const
{
    return GetOr(propName, defaultValue);
}

std::int64_t PropertiesReader::GetLong(std::string_view propName, std::int64_t defaultValue) const
{
    return GetOr(propName, defaultValue);
}

bool PropertiesReader::GetBool(std::string_view propName, bool defaultValue) const
{
    return GetOr(propName, defaultValue);
}

float PropertiesReader::GetFloat(std::string_view propName, float defaultValue) const
{
    return GetOr(propName, defaultValue);
}

std::vector<std::string> PropertiesReader::GetStringArray(std::string_view propName, char split,
                                                          std::vector<std::string> defaultValue) const
{
    const std::string* value = Find(propName);
    if (value == nullptr)
    {
        return defaultValue;
    }
    return value->empty() ? std::vector<std::string>() : Split(*value, split);
}

void PropertiesReader::SetString(std::string_view key, std::string_view value)
{
    if (!key.empty() && !value.empty())
    {
        _properties.Set(std::string(key), std::string(value));
    }
}

void PropertiesReader::SetStringArray(std::string_view key, std::span<const std::string> value, char split)
{
    SetString(key, Join({&split, 1}, value));
}

std::string PropertiesReader::Serialize() const
{
    std::string text;
    std::string rawData;
    if (const std::string* value = _properties.Find(k_RawDataKey))
    {
        rawData = Format("{0}\r\n{1}", k_RawDataKey, *value);
    }
    for (const auto& [key, value] : _properties)
    {
        if (key != k_RawDataKey)
        {
            text += WritePair(key, value, keepsQuotes);
        }
    }
    return text + rawData;
}

bool PropertiesReader::Write(std::string_view path) const
{
    if (path.empty())
    {
        return false;
    }
    File::WriteAllText(path, Serialize());
    return true;
}

std::string PropertiesReader::ToString() const
{
    std::string text;
    for (const auto& [key, value] : _properties)
    {
        AppendLine(text, Format("[{0}={1}]", key, value));
    }
    return text;
}

const std::string* PropertiesReader::Find(std::string_view propName) const
{
    return _properties.Find(Trim(propName));
}

void PropertiesReader::SetUnderTrimmedKey(std::string_view key, std::string_view value)
{
    if (!IsBlank(key))
    {
        _properties.Set(std::string(Trim(key)), std::string(value));
    }
}

} // namespace Palomir
