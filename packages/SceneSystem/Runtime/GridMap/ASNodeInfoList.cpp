/*
 * Turns a float into a decimal of at most four places by working on its text, not its binary
 * value. ReadDigits splits the text into sign, digits and a power of ten, RoundToPlaces shortens
 * that in place, and PlainText writes it without an exponent for Decimal::Parse.
 */
#include "SceneSystem/Runtime/GridMap/ASNodeInfoList.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <cctype>

namespace Palomir
{

namespace
{

constexpr int k_DecimalPlaces = 4;

/// The digits of a number's text and the power of ten of its last digit.
struct DecimalDigits
{
    bool isNegative = false;
    std::string digits;
    // The value is the digits times ten to this power: "-12.5" gives the digits 125 and the
    // exponent -1.
    int exponent = 0;
};

DecimalDigits ReadDigits(std::string_view text)
{
    DecimalDigits result;
    size_t index = 0;
    if (index < text.size() && (text[index] == '-' || text[index] == '+'))
    {
        result.isNegative = text[index] == '-';
        ++index;
    }
    bool isFraction = false;
    for (; index < text.size(); ++index)
    {
        const char letter = text[index];
        if (letter == '.')
        {
            isFraction = true;
        }
        else if (std::isdigit(static_cast<unsigned char>(letter)) != 0)
        {
            result.digits.push_back(letter);
            result.exponent -= isFraction ? 1 : 0;
        }
        else if (letter == 'E' || letter == 'e')
        {
            // Adds to the places already counted: "1.5E-05" has -1 from its fraction and ends at
            // -6, with the digits 15.
            result.exponent += std::stoi(std::string(text.substr(index + 1)));
            break;
        }
        else
        {
            throw FormatError(Format("'{0}' is not a finite number", text));
        }
    }
    if (result.digits.empty())
    {
        throw FormatError(Format("'{0}' is not a finite number", text));
    }
    return result;
}

/// Drops the digits below the last place, rounding half to even.
void RoundToPlaces(DecimalDigits& number, int places)
{
    // How many trailing digits lie below the last place: 1.23456 has the exponent -5, so at 4
    // places one digit goes. Zero or less means that the number is already short enough and stays
    // as it is.
    const int dropped = -places - number.exponent;
    if (dropped <= 0)
    {
        return;
    }
    const int keptCount = static_cast<int>(number.digits.size()) - dropped;
    std::string kept = keptCount > 0 ? number.digits.substr(0, static_cast<size_t>(keptCount)) : std::string();
    // When more digits go than exist, leading zeros keep the first dropped digit in its true
    // place: "1E-06" gives the rest "01", which is below half.
    const std::string rest = keptCount >= 0 ? number.digits.substr(static_cast<size_t>(keptCount))
                                            : std::string(static_cast<size_t>(-keptCount), '0') + number.digits;
    const char first = rest.empty() ? '0' : rest[0];
    const bool isAboveHalf = first > '5' || (first == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool isHalf = first == '5' && !isAboveHalf;
    // An exact half moves only an odd last digit: 0.00015 becomes 0.0002. With nothing kept, the
    // last digit counts as an even 0.
    const bool isOdd = !kept.empty() && ((kept.back() - '0') % 2) == 1;
    if (kept.empty())
    {
        kept = "0";
    }
    if (isAboveHalf || (isHalf && isOdd))
    {
        int at = static_cast<int>(kept.size()) - 1;
        // Carries through trailing nines: 9.99996 keeps 99999, which turns to 00000 and gains a
        // leading 1, giving 10.0000.
        while (at >= 0 && kept[static_cast<size_t>(at)] == '9')
        {
            kept[static_cast<size_t>(at)] = '0';
            --at;
        }
        if (at < 0)
        {
            kept.insert(kept.begin(), '1');
        }
        else
        {
            ++kept[static_cast<size_t>(at)];
        }
    }
    number.digits = kept;
    number.exponent = -places;
}

std::string PlainText(const DecimalDigits& number)
{
    std::string digits = number.digits;
    if (number.exponent > 0)
    {
        digits.append(static_cast<size_t>(number.exponent), '0');
    }
    const int places = std::max(0, -number.exponent);
    // Pads so that one digit stands before the point: the digit 2 at 4 places becomes 00002, then
    // 0.0002.
    if (static_cast<int>(digits.size()) <= places)
    {
        digits.insert(0, static_cast<size_t>(places + 1) - digits.size(), '0');
    }
    if (places > 0)
    {
        digits.insert(digits.size() - static_cast<size_t>(places), ".");
    }
    return (number.isNegative ? "-" : "") + digits;
}

} // namespace

Decimal ASNodeInfoList::ConvertToDecimal(float value)
{
    DecimalDigits number = ReadDigits(ToText(value));
    RoundToPlaces(number, k_DecimalPlaces);
    return Decimal::Parse(PlainText(number));
}

void ASNodeInfoList::Write(const std::string&)
{
}

void ASNodeInfoList::WriteToJson(const std::string&)
{
}

void ASNodeInfoList::Read(const std::string&)
{
}

} // namespace Palomir
