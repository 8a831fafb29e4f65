#include "Base/Text/Format.h"
#include "Core/Runtime/EntitySystem/AbstractEntityAttribute.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

TEST(EntityAttributes, EventsFollowRealChanges)
{
    const auto set = New<PmrDataAttribute>();
    std::vector<std::string> changes;
    const auto note = [&](int key, auto now, auto before) {
        changes.push_back(Format("{0}:{1}>{2}", key, before, now));
    };
    set->OnIntChangeEvent += note;
    set->OnFloatChangeEvent += note;
    set->OnStringChangeEvent += note;

    set->SetValue(1, 5, true);
    set->SetValue(1, 5, true);
    set->SetValue(1, 6, false);
    set->SetValue(1, 7, true);
    set->SetValue(2, 1.0f, false);
    set->SetValue(2, std::nextafter(1.0f, 2.0f), true);
    set->SetValue(3, "a", true);
    set->SetValue(3, "b", true);
    EXPECT_THAT(changes, ElementsAre("1:5>5", "1:6>7", "3:a>a", "3:a>b"));
    EXPECT_EQ(set->version(), 8);
}

TEST(EntityAttributes, ListenerMayChangeTheValueItWasToldOf)
{
    const auto set = New<PmrDataAttribute>();
    std::vector<std::string> changes;
    set->OnIntChangeEvent += [&](int key, int now, int before) {
        changes.push_back(Format("{0}>{1}", before, now));
        if (now > 10)
        {
            set->SetValue(key, 10, true);
        }
    };
    set->SetValue(1, 5, true);
    set->SetValue(1, 15, true);
    std::int32_t value = 0;
    EXPECT_TRUE(set->GetValue(1, value) && value == 10);
    EXPECT_THAT(changes, ElementsAre("5>5", "5>15", "15>10"));
    EXPECT_EQ(set->version(), 3);
}

TEST(EntityAttributes, WidthsShareAValueAndAbsentKeysReadEmpty)
{
    const auto set = New<PmrDataAttribute>();
    set->SetValue(1, std::int64_t{0x1'0000'0007}, false);
    set->SetValue(2, -1, false);
    std::int32_t narrow = 0;
    std::int64_t wide = 0;
    std::uint32_t unsignedValue = 9;
    std::string text = "stale";
    EXPECT_TRUE(set->GetValue(1, narrow) && narrow == 7);
    EXPECT_TRUE(set->GetValue(2, wide) && wide == -1);
    EXPECT_TRUE(!set->GetValue(1, unsignedValue) && unsignedValue == 0);
    EXPECT_TRUE(!set->GetValue(1, text) && text.empty());
}

TEST(EntityAttributes, CopyAndEditorViewRefuseDuplicates)
{
    const auto set = New<PmrDataAttribute>();
    set->SetValue(1, "name", false);
    set->SetValue(2, 0.5f, false);
    set->SetValue(3, 4U, false);
    set->SetValue(4, 5, false);
    const auto copy = New<PmrDataAttribute>();
    set->CopyTo(*copy);
    EXPECT_EQ(copy->keys().size(), 4U);
    EXPECT_EQ(copy->version(), 0);
    EXPECT_THAT(copy->GetData().Keys(), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(copy->GetData().At(4).Get<std::int64_t>(), 5);

    EXPECT_THROW(set->CopyTo(*copy), DuplicateKeyError);
    set->SetValue(1, 1.0f, false);
    EXPECT_THROW(set->GetData(), DuplicateKeyError);
}

TEST(EntityAttributes, ComeBackFromThePoolEmpty)
{
    using Pool = ObjectRecyclablePool<PmrDataAttribute>;
    const auto set = Pool::Get();
    set->owner = set;
    set->SetValue(1, 5, false);
    set->OnIntChangeEvent += [](int, int, int) { ADD_FAILURE(); };
    Pool::Recycle(set);

    EXPECT_TRUE(Pool::Get() == set);
    EXPECT_FALSE(set->owner || set->ContainsKey(1));
    EXPECT_TRUE(set->GetData().empty());
    set->SetValue(1, 6, true);
    EXPECT_EQ(set->version(), 2);
}

} // namespace

} // namespace Palomir
