/*
 * Checks the static locator through which game code and data-binding nodes reach the data sources
 * and the text converters. The tests cover its slots while empty, after the defaults are
 * installed, after a second installation and after single replacements. Others follow a value into
 * the source of its type, or a missing service into the log. Because the locator is shared static
 * state, a test that needs known sources installs fresh defaults first, and the tests of empty
 * slots need it to be empty when they start.
 */
#include "GUI/Tests/DataBinding/GraphStage.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::DataBindingTests
{

namespace
{

/// Counts the values it hears.
template <class T>
struct Counting : IDataEventListener<T>
{
    bool Refresh(const T&) override
    {
        ++heard;
        return true;
    }

    Ref<Object> targetObject() const override { return nullptr; }

    int heard = 0;
};

} // namespace

TEST(PmrDataSourceServiceLocator, EverySlotIsEmptyUntilTheGameInstallsItsServices)
{
    // Holds only while nothing has been installed in the locator before this point.
    EXPECT_FALSE(PmrDataSourceServiceLocator::dataSourceService());
    EXPECT_FALSE(PmrDataSourceServiceLocator::intDataToStringConverterService());
    EXPECT_FALSE(PmrDataSourceServiceLocator::durationDataToStringConverterService());
    // The error names the service that was never installed.
    EXPECT_THAT([] { PmrDataSourceServiceLocator::SetGlobalData("gold", 1); },
                testing::ThrowsMessage<NullReferenceError>(
                    testing::StrEq("The reference is empty: it holds no Palomir.IDataSourceService")));

    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    EXPECT_TRUE(PmrDataSourceServiceLocator::dataSourceService());
    EXPECT_TRUE(PmrDataSourceServiceLocator::intDataToStringConverterService());
    EXPECT_TRUE(PmrDataSourceServiceLocator::longDataToStringConverterService());
    EXPECT_TRUE(PmrDataSourceServiceLocator::floatDataToStringConverterService());
    EXPECT_TRUE(PmrDataSourceServiceLocator::durationDataToStringConverterService());
}

// A bound panel that starts before the game installs its services logs which service it lacked, and the frame goes
// on.
TEST(PmrDataSourceServiceLocator, APanelStartedBeforeTheServicesNamesTheMissingOne)
{
    // Has to exist before the frame runs: the panel starts inside StepFrame, and its error is seen
    // here as a log entry, not as an exception that reaches the test.
    const TestSupport::LogCapture log;
    const Ref<SceneObject> stored =
        Documents::ReadAsset(
            R"({"m_Name": "Panel", "$components": [{"$type": "Palomir.PmrDataBindingGraphBehaviour", "m_Nodes": [)" +
                IntSource("gold", "gold", "") + "]}]}",
            "Panel.prefab")
            .Cast<SceneObject>();
    const Ref<SceneObject> panel = Instantiate(stored);
    TestSupport::StepFrame();
    // Looks for the message among the logged errors, so further errors from the same failed start
    // do not matter.
    EXPECT_THAT(log.errors(),
                testing::Contains(testing::HasSubstr(
                    "NullReferenceError: The reference is empty: it holds no Palomir.IDataSourceService")));
}

TEST(PmrDataSourceServiceLocator, SetGlobalDataStoresInTheSourceOfTheValuesType)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // The same key is used four times on purpose: each type has its own source, so no value
    // overwrites another and all four can be read back below.
    PmrDataSourceServiceLocator::SetGlobalData("k", 5);
    // This is 1099511627776, too large for a 32-bit int, so a value narrowed on its way to the
    // long source would not compare equal.
    PmrDataSourceServiceLocator::SetGlobalData("k", std::int64_t{1} << 40);
    PmrDataSourceServiceLocator::SetGlobalData("k", 0.5f);
    PmrDataSourceServiceLocator::SetGlobalData("k", std::string("five"));
    const Ref<IDataSourceService> service = PmrDataSourceServiceLocator::dataSourceService();
    int integer = 0;
    std::int64_t wide = 0;
    float number = 0;
    std::string text;
    EXPECT_TRUE(service->intDataSource()->TryGetValue("k", integer));
    EXPECT_TRUE(service->longDataSource()->TryGetValue("k", wide));
    EXPECT_TRUE(service->floatDataSource()->TryGetValue("k", number));
    EXPECT_TRUE(service->stringDataSource()->TryGetValue("k", text));
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(wide, std::int64_t{1} << 40);
    EXPECT_EQ(number, 0.5f);
    EXPECT_EQ(text, "five");

    const auto listener = New<Counting<int>>();
    service->intDataSource()->Listen("k", listener);
    // The source already holds 5, so this call is not passed on; the forced one below is. The
    // total of 1 also shows that Listen itself does not send the stored value.
    PmrDataSourceServiceLocator::SetGlobalData("k", 5);
    PmrDataSourceServiceLocator::SetGlobalData("k", 5, true);
    EXPECT_EQ(listener->heard, 1) << "an equal value is sent only when forced";
}

TEST(PmrDataSourceServiceLocator, ASecondInitialisationLeavesEarlierListenersWithTheOldServices)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // This reference keeps the first set of services alive after the locator has replaced it, so
    // the test can still send through it.
    const Ref<IDataSourceService> old = PmrDataSourceServiceLocator::dataSourceService();
    const auto listener = New<Counting<int>>();
    old->intDataSource()->Listen("k", listener);
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    EXPECT_NE(PmrDataSourceServiceLocator::dataSourceService(), old);
    PmrDataSourceServiceLocator::SetGlobalData("k", 3);
    EXPECT_EQ(listener->heard, 0);
    // The old source never received the 3 sent through the locator, so here it counts as a change
    // and the listener hears it once.
    old->intDataSource()->Set("k", 3);
    EXPECT_EQ(listener->heard, 1);
}

TEST(PmrDataSourceServiceLocator, EachSetterReplacesOnlyItsOwnSlot)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // The sources and the float converter are taken before the replacements, so that the last two
    // checks can show these very objects are still installed.
    const Ref<IDataSourceService> sources = PmrDataSourceServiceLocator::dataSourceService();
    const Ref<IDataToStringConverterService<float>> floats =
        PmrDataSourceServiceLocator::floatDataToStringConverterService();
    const Ref<IDataToStringConverterService<std::int64_t>> longs =
        New<DefaultDataToStringConverterService<std::int64_t>>();
    // The converter's value type picks the slot, which is why the long slot changes and the float
    // one does not.
    PmrDataSourceServiceLocator::SetService(longs);
    const Ref<IDurationToStringConverterService<float>> durations =
        New<DefaultDurationToStringConverterService<float>>();
    // Durations are also of type float but have a slot of their own, filled by a named setter; the
    // float converter checked at the end must stay as it was.
    PmrDataSourceServiceLocator::setDurationDataToStringConverterService(durations);
    EXPECT_EQ(PmrDataSourceServiceLocator::longDataToStringConverterService(), longs);
    EXPECT_EQ(PmrDataSourceServiceLocator::durationDataToStringConverterService(), durations);
    EXPECT_EQ(PmrDataSourceServiceLocator::dataSourceService(), sources);
    EXPECT_EQ(PmrDataSourceServiceLocator::floatDataToStringConverterService(), floats);
}

TEST(PmrDataSourceServiceLocator, SourceNodesOfferTheKeyListsOfTheirType)
{
    PmrDataSourceServiceLocator::TreeViewOfInts() = {"gold"};
    PmrDataSourceServiceLocator::TreeViewOfStrings() = {"name"};
    // Addresses are compared, so a node that offered a copy with the same entries would fail. It
    // has to hand out the locator's own list.
    EXPECT_EQ(New<PmrDataBindingIntNode>()->DisplayDataIdTreeView(), &PmrDataSourceServiceLocator::TreeViewOfInts());
    EXPECT_EQ(New<PmrDataBindingStringNode>()->DisplayDataIdTreeView(),
              &PmrDataSourceServiceLocator::TreeViewOfStrings());
    EXPECT_EQ(New<PmrDataBindingLongNode>()->DisplayDataIdTreeView(), &PmrDataSourceServiceLocator::TreeViewOfLongs());
    EXPECT_EQ(New<PmrDataBindingFloatNode>()->DisplayDataIdTreeView(),
              &PmrDataSourceServiceLocator::TreeViewOfFloats());
}

} // namespace Palomir::DataBindingTests
