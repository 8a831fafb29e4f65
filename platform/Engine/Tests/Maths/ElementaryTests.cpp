/*
 * Calls the functions of Elementary with arguments given as bit patterns and demands results that
 * are equal to the last bit. The data stand in four sets of tables, by width and number of
 * arguments. One template, ExpectPinned, walks through a table: it turns the patterns into
 * numbers, calls the function and compares. The two tests at the end choose the floating type for
 * each set.
 */
#include "Engine/Maths/Elementary.h"
#include "TestSupport/FloatBits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Engine
{
namespace
{
// Each table gives arguments and results as bits. The first two rows of a function are, but for the float hypotenuse,
// inputs on which the C library of x86-64 Linux rounds otherwise, so that a call routed back to it fails here as well
// as on other processors. The rest are its edges: zeros, infinities, the ends of its domain, subnormals, and arguments
// that need a long reduction. A NaN result is checked as NaN, whatever its payload.

constexpr std::uint32_t Nan = 0x7fc00000;
constexpr std::uint64_t NanD = 0x7ff8000000000000;

// One function with its rows. Bits is the unsigned integer as wide as the floating type, and Arity
// the number of arguments. ExpectPinned deduces Arity from a table, so it must have the same type,
// std::size_t, in both templates.
template <class Bits, class Function, std::size_t Arity>
struct Table
{
    const char* name;
    // The pointer type picks the overload: Elementary::Sin exists for float and for double, and
    // float (*)(float) takes the float one.
    Function function;
    // Arguments come first, in call order, and the expected result last, at index Arity. Too many
    // numbers in a row do not compile, but too few do: the rest become zero bits, so a forgotten
    // result would be expected as zero.
    std::vector<std::array<Bits, Arity + 1>> cases;
};

using FloatUnary = Table<std::uint32_t, float (*)(float), 1>;
using FloatBinary = Table<std::uint32_t, float (*)(float, float), 2>;
using DoubleUnary = Table<std::uint64_t, double (*)(double), 1>;
using DoubleBinary = Table<std::uint64_t, double (*)(double, double), 2>;

const FloatUnary FloatUnaries[] = {
    {"Sin",
     Elementary::Sin,
     {{0xc075be62, 0x3f248ec4},
      {0xc108f192, 0xbf42f92a},
      {0x00000000, 0x00000000},
      {0x80000000, 0x80000000},
      {0x3fc90fdb, 0x3f800000},
      {0x4e6e6b28, 0x3f0bbc65},
      {0x7149f2ca, 0xbf4a89b0},
      {0x7f800000, Nan}}},
    {"Cos",
     Elementary::Cos,
     {{0xbf251af0, 0x3f4c9413},
      {0xbee76980, 0x3f664b3d},
      {0x00000000, 0x3f800000},
      {0x3fc90fdb, 0xb33bbd2e},
      {0x4e6e6b28, 0x3f567fc6},
      {0x7149f2ca, 0xbf1c9222},
      {0xff800000, Nan}}},
    {"Tan",
     Elementary::Tan,
     {{0x402fd6c0, 0xbed4eca5},
      {0x3edf1ae0, 0x3eee634a},
      {0x80000000, 0x80000000},
      {0x3fc90fdb, 0xcbae8a4a},
      {0x3f490fdb, 0x3f800001},
      {0x4e6e6b28, 0x3f26c592}}},
    {"Asin",
     Elementary::Asin,
     {{0x3f78f23e, 0x3faaf1cf},
      {0x3f687190, 0x3f91b88d},
      {0x3f800000, 0x3fc90fdb},
      {0xbf800000, 0xbfc90fdb},
      {0x3f800001, Nan},
      {0x00000001, 0x00000001}}},
    {"Acos",
     Elementary::Acos,
     {{0x3ef7a6cc, 0x3f88703f},
      {0xbce83d40, 0x3fccb0ef},
      {0x3f800000, 0x00000000},
      {0xbf800000, 0x40490fdb},
      {0x00000000, 0x3fc90fdb},
      {0xbf800001, Nan}}},
    {"Atan",
     Elementary::Atan,
     {{0xc0c845f4, 0xbfb4c803},
      {0xbe232400, 0xbe21c7f0},
      {0x7f800000, 0x3fc90fdb},
      {0xff800000, 0xbfc90fdb},
      {0x00000001, 0x00000001},
      {0x3f800000, 0x3f490fda}}},
    {"Exp",
     Elementary::Exp,
     {{0xbf83eb20, 0x3eb6acf2},
      {0x41183108, 0x46534272},
      {0x00000000, 0x3f800000},
      {0x42b17218, 0x7f800000},
      {0x42b17217, 0x7f7fff84},
      {0xc2cff1b5, 0x00000000},
      {0xff800000, 0x00000000}}},
    {"Exp2",
     Elementary::Exp2,
     {{0xbfbcbe10, 0x3eb83dae},
      {0x4089f250, 0x419ec618},
      {0x43000000, 0x7f800000},
      {0xc3150000, 0x00000001},
      {0x3f000000, 0x3fb504f3}}},
    {"Log",
     Elementary::Log,
     {{0x3f96ec0c, 0x3e28afd7},
      {0x423b00e3, 0x407611be},
      {0x3f800000, 0x00000000},
      {0x00000000, 0xff800000},
      {0xbf800000, Nan},
      {0x00000001, 0xc2ce8ed0},
      {0x7f800000, 0x7f800000}}},
    {"Log2",
     Elementary::Log2,
     {{0x42a7ea34, 0x40cc87df},
      {0x4239e5f0, 0x40b13a52},
      {0x41000000, 0x40400000},
      {0x00000001, 0xc3150000},
      {0x80000000, 0xff800000}}},
    {"Log10",
     Elementary::Log10,
     {{0x427facc7, 0x3fe71ed3},
      {0x426fbccf, 0x3fe38ae3},
      {0x447a0000, 0x40400000},
      {0x3dcccccd, 0xbf800000},
      {0x7f7fffff, 0x421a209b}}},
};

// Rows hold two arguments and then the result. The order matters, since Atan2 and Pow give
// something else with their arguments exchanged. Where an argument has the bits of Nan, the row
// still expects a result that is not NaN, so Hypot and Pow must not simply pass a NaN on.
const FloatBinary FloatBinaries[] = {
    {"Atan2",
     Elementary::Atan2,
     {{0xc1079bd1, 0xc02b13a0, 0xbff02ae4},
      {0xc0db723a, 0x411ba9d6, 0xbf1d2e6d},
      {0x00000000, 0x80000000, 0x40490fdb},
      {0x80000000, 0x80000000, 0xc0490fdb},
      {0x3f800000, 0x00000000, 0x3fc90fdb},
      {0x7f800000, 0x7f800000, 0x3f490fdb},
      {0x00000001, 0x7f7fffff, 0x00000000}}},
    {"Hypot",
     Elementary::Hypot,
     {{0x40400000, 0x40800000, 0x40a00000},
      {0x7149f2ca, 0x7149f2ca, 0x718ecc90},
      {0x7f800000, 0x7fc00000, 0x7f800000},
      {0x00000001, 0x00000001, 0x00000001},
      {0xc0a00000, 0x00000000, 0x40a00000},
      {0x3f9d70a4, 0x400ccccd, 0x40214fcf}}},
    {"Pow",
     Elementary::Pow,
     {{0x403ac79b, 0x403be15d, 0x41b99bbc},
      {0x3e8663d8, 0x3e9c8be6, 0x3f2a11c2},
      {0x00000000, 0x00000000, 0x3f800000},
      {0xc1000000, 0x3eaaaaab, Nan},
      {0xc0000000, 0x40400000, 0xc1000000},
      {0x40000000, 0x3f000000, 0x3fb504f3},
      {0x41200000, 0xc2340000, 0x00000001},
      {0x7fc00000, 0x00000000, 0x3f800000}}},
};

// The patterns here are 64 bits wide. A 32-bit pattern from the tables above would compile too,
// but its upper half would be zero and it would be read as a different, tiny number.
const DoubleUnary DoubleUnaries[] = {
    {"Sin",
     Elementary::Sin,
     {{0x401f5736dad0ec8c, 0x3feffe8cf37345e9},
      {0xc01f95ffd1be3cf3, 0xbfeff89a1ca21d08},
      {0x8000000000000000, 0x8000000000000000},
      {0x3ff921fb54442d18, 0x3ff0000000000000},
      {0x46293e5939a08cea, 0x3f831c608f107767},
      {0x7ff0000000000000, NanD}}},
    {"Cos",
     Elementary::Cos,
     {{0xc00f6a90448b3266, 0xbfe6a05fdf7e7cd9},
      {0xc017bfbaa475d39e, 0x3fee1aa7abda5c97},
      {0x0000000000000000, 0x3ff0000000000000},
      {0x3ff921fb54442d18, 0x3c91a62633145c07},
      {0x46293e5939a08cea, 0xbfefffa4b11f1b45}}},
    {"Tan",
     Elementary::Tan,
     {{0xbfdaba73cf013490, 0xbfdc661f72c945a5},
      {0xbff6c114eac9fb6f, 0xc01ab5833da9086f},
      {0x3ff921fb54442d18, 0x434d02967c31cdb5},
      {0x3fe921fb54442d18, 0x3fefffffffffffff}}},
    {"Asin",
     Elementary::Asin,
     {{0xbfe02acadb727e8e, 0xbfe0f2d1faa75878},
      {0xbfdc81fd7e016d10, 0xbfdd8bd1d7f033ea},
      {0x3ff0000000000000, 0x3ff921fb54442d18},
      {0x3ff0000000000001, NanD}}},
    {"Acos",
     Elementary::Acos,
     {{0x3fe17e19f7f5ee22, 0x3fefc21e434c0907},
      {0x3fe0df7e3eb99c74, 0x3ff03f11df67d1ca},
      {0xbff0000000000000, 0x400921fb54442d18},
      {0x0000000000000000, 0x3ff921fb54442d18}}},
    {"Atan",
     Elementary::Atan,
     {{0x4028659fce3cc280, 0x3ff7d2f3960e4de3},
      {0x3ffb127e7c653cd0, 0x3ff0979a54bafdd7},
      {0x7ff0000000000000, 0x3ff921fb54442d18},
      {0x0000000000000001, 0x0000000000000001}}},
    {"Exp",
     Elementary::Exp,
     {{0x40099b3e0629a760, 0x40388d5daca1d902},
      {0x3ff0a6d556a6c050, 0x4006a678f045de02},
      {0x40862e42fefa39ef, 0x7ff0000000000000},
      {0x40862e42fefa39f0, 0x7ff0000000000000},
      {0xc0874910d52d3052, 0x0000000000000000}}},
    {"Exp2",
     Elementary::Exp2,
     {{0xc02131b071800fae, 0x3f6527c515b1845f},
      {0x402f1f36d4f0d228, 0x40e79aa5e8d3a634},
      {0x408ff80000000000, 0x7fe0000000000000},
      {0xc090c80000000000, 0x0000000000000001}}},
    {"Log",
     Elementary::Log,
     {{0x403a322c6ca984a3, 0x400a1ff63a1d15bd},
      {0x4056c090f8c91c9c, 0x40120b383e27565e},
      {0x0000000000000000, 0xfff0000000000000},
      {0xbff0000000000000, NanD},
      {0x0000000000000001, 0xc0874385446d71c3}}},
    {"Log2",
     Elementary::Log2,
     {{0x40271ab0e473dbff, 0x400c3d9e4bb2ee91},
      {0x4027f909f583ab7f, 0x400caaa75a6a3f42},
      {0x4020000000000000, 0x4008000000000000},
      {0x0000000000000001, 0xc090c80000000000}}},
    {"Log10",
     Elementary::Log10,
     {{0x4055a4d3175e572b, 0x3ffeff914c5199f2},
      {0x404e0c3f477f68fb, 0x3ffc76245a2790c9},
      {0x408f400000000000, 0x4008000000000000},
      {0x3fb999999999999a, 0xbff0000000000000}}},
};

// Kept apart from DoubleUnaries because the number of arguments is part of a table's type, and an
// array holds one type.
const DoubleBinary DoubleBinaries[] = {
    {"Atan2",
     Elementary::Atan2,
     {{0x401ee79407f35d94, 0xc022730e291247d2, 0x40038e12c4db08a1},
      {0xc0054b0e651f8968, 0x401bbac87672c464, 0xbfd7762d64cd23cd},
      {0x8000000000000000, 0x8000000000000000, 0xc00921fb54442d18},
      {0x7ff0000000000000, 0xfff0000000000000, 0x4002d97c7f3321d2}}},
    {"Hypot",
     Elementary::Hypot,
     {{0x4017a49ad2a9ea6c, 0xc00b7ecd2d56cea0, 0x401b59717208d38b},
      {0xc023fe1beb6c801a, 0x400895a3310daa50, 0x4024ea7fb156a0b5},
      {0x7fefffffffffffff, 0x7fefffffffffffff, 0x7ff0000000000000},
      {0x7ff8000000000000, 0xfff0000000000000, 0x7ff0000000000000}}},
    {"Pow",
     Elementary::Pow,
     {{0x400ac401ad66d558, 0x4009527eb7db6159, 0x4046dcc41cc20a8e},
      {0x3fd7794e2b5fb259, 0x3fc389b4620bbcbc, 0x3feb751d7c31fadc},
      {0xc000000000000000, 0x3fe0000000000000, NanD},
      {0x3ff0000000000000, 0x7ff8000000000000, 0x3ff0000000000000}}},
};

// Float has to be named by the caller, as nothing in the parameter mentions it; the rest is
// deduced. The template parameter Bits hides the function of that name, which is why calls to it
// below are written Engine::Bits.
template <class Float, class Bits, class Function, std::size_t Arity>
void ExpectPinned(const Table<Bits, Function, Arity>& table)
{
    for (const auto& row : table.cases)
    {
        // Reads a place in the row as a number without altering a bit, which keeps subnormals and
        // the sign of zero exact. The sizes of Float and Bits must match, or std::bit_cast does
        // not compile.
        const auto argument = [&](std::size_t index) { return std::bit_cast<Float>(row[index]); };
        Float result;
        // Chosen at compile time: with a plain if both calls would have to compile, and a function
        // of two arguments cannot be called with one.
        if constexpr (Arity == 1)
        {
            result = table.function(argument(0));
        }
        else
        {
            result = table.function(argument(0), argument(1));
        }
        std::string arguments = Engine::Bits(argument(0));
        if constexpr (Arity == 2)
        {
            arguments += ", " + Engine::Bits(argument(1));
        }
        // Compares bits, since == would take 0 and -0 for equal and find a NaN unequal even to
        // itself. The expected value goes through the same function as the result, so that NaNs
        // are put the same way on both sides. A mismatch is reported with the arguments, and the
        // remaining rows still run.
        EXPECT_EQ(Engine::Bits(result), Engine::Bits(argument(Arity))) << table.name << "(" << arguments << ")";
    }
}
} // namespace

TEST(Elementary, FloatFunctionsGiveTheirPinnedBits)
{
    for (const FloatUnary& table : FloatUnaries)
    {
        ExpectPinned<float>(table);
    }
    for (const FloatBinary& table : FloatBinaries)
    {
        ExpectPinned<float>(table);
    }
}

TEST(Elementary, DoubleFunctionsGiveTheirPinnedBits)
{
    for (const DoubleUnary& table : DoubleUnaries)
    {
        ExpectPinned<double>(table);
    }
    for (const DoubleBinary& table : DoubleBinaries)
    {
        ExpectPinned<double>(table);
    }
}
} // namespace Engine
