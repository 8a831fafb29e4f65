/*
 * Checks the map records in their binary, JSON and cloned forms, and then the life of the object
 * that a SceneObjConfig streams in. The format tests write a record to bytes, read it back, and
 * patch single bytes to reach input that the writer would not produce. The copier tests compare
 * field addresses to show that a clone's fields land in the clone. The streaming tests share a
 * fixture with launched content, where a load started by entering the bound is delivered by a
 * stepped frame.
 */
#include "Base/Json/Json.h"
#include "Base/Reflection/Copier.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "FacadeSupport/GameContent.h"
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"
#include "SceneSystem/Runtime/Config/MapConfig.h"
#include "SceneSystem/Runtime/MapEvent/GroundEffectAsset.h"
#include "SceneSystem/Runtime/MapEvent/MapEventControlerBase.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceLoadBehaviour.h"
#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"
#include "SceneSystem/Runtime/SceneEditor/QuadTreeNodeDataBehaviour.h"
#include "SceneSystem/Tests/Config/StreamedObject.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir::Tests
{

// The empty body describes no fields; the type is only made known to reflection.
PMR_REFLECT(StreamedObject, Behaviour)
{
}

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

// Gives a record whose values make losses visible. The light mapping keys go in as "b" then "a",
// so a sorted map would be noticed, and the rotation is not of unit length, so normalising it
// would be too. Volume and minDistance are not set and keep their default of 1.
Ref<SceneObjConfig> FullRecord()
{
    const auto config = New<SceneObjConfig>();
    config->name = "Rock";
    config->templateName = "RockTemplate";
    config->assetBundleName = "Assets/Rock.template";
    config->position = {1.0f, 2.0f, 3.0f};
    config->rotation = {0.0f, 0.5f, 0.0f, 0.5f};
    config->scale = {2.0f, 2.0f, 2.0f};
    config->isTriggerReferenced = true;
    config->lightMapping.emplace();
    config->lightMapping->Add("b", LightMapConfig{3, {1.0f, 1.0f, 0.25f, 0.5f}});
    config->lightMapping->Add("a", LightMapConfig{1, {0.5f, 0.5f, 0.0f, 0.0f}});
    config->activeBoundRadius = 4.0f;
    config->activeBoundOffset = {0.5f, 0.0f, -0.5f};
    config->activeLOD = 2;
    config->jsonDataType = SceneObjConfig::eJsonDataType::eJsonData;
    config->configJsonData = New<SceneObjConfig::JsonData>();
    config->configJsonData->audioSourceData = New<SceneObjConfig::AudioSourceData>();
    config->configJsonData->audioSourceData->loop = true;
    config->configJsonData->audioSourceData->maxDistance = 40.0f;
    config->configJsonData->audioSourceData->priority = 7;
    return config;
}

// The bytes come from an in-memory writer, so tests can patch them at known places before reading
// them back.
Bytes Written(const SceneObjConfig& record)
{
    const auto writer = New<PmrBinaryDataWritter>();
    record.WriteTo(*writer);
    return writer->bytes();
}

Bytes Written(const MapConfig& record)
{
    const auto writer = New<PmrBinaryDataWritter>();
    record.Write(*writer);
    return writer->bytes();
}

TEST(SceneObjConfig, RoundTripsEveryFieldKeepingTheLightMappingOrder)
{
    const Ref<SceneObjConfig> written = FullRecord();
    const auto reader = New<PmrBinaryDataReader>(Written(*written));
    const auto read = New<SceneObjConfig>();
    read->ReadFrom(*reader);

    // Nothing may be left over: a reader that skipped or misjudged a field could still get the
    // earlier fields right but would not end exactly here.
    EXPECT_EQ(reader->remaining(), 0u);
    EXPECT_EQ(read->name, "Rock");
    EXPECT_EQ(read->templateName, "RockTemplate");
    EXPECT_EQ(read->assetBundleName, "Assets/Rock.template");
    EXPECT_EQ(read->position, written->position);
    EXPECT_EQ(read->rotation, written->rotation);
    EXPECT_EQ(read->scale, written->scale);
    EXPECT_TRUE(read->isTriggerReferenced);
    ASSERT_TRUE(read->lightMapping);
    ASSERT_EQ(read->lightMapping->size(), 2u);
    EXPECT_EQ(read->lightMapping->EntryAt(0).first, "b");
    EXPECT_EQ(read->lightMapping->EntryAt(0).second.lightmapIndex, 3);
    EXPECT_EQ(read->lightMapping->EntryAt(0).second.lightmapScaleOffset, Vector4(1.0f, 1.0f, 0.25f, 0.5f));
    EXPECT_EQ(read->lightMapping->EntryAt(1).first, "a");
    EXPECT_EQ(read->activeBoundRadius, 4.0f);
    EXPECT_EQ(read->activeBoundOffset, written->activeBoundOffset);
    EXPECT_EQ(read->activeLOD, 2);
    EXPECT_EQ(read->jsonDataType, SceneObjConfig::eJsonDataType::eJsonData);
    ASSERT_TRUE(read->audioSourceData());
    EXPECT_TRUE(read->audioSourceData()->loop);
    EXPECT_EQ(read->audioSourceData()->maxDistance, 40.0f);
    EXPECT_EQ(read->audioSourceData()->priority, 7);
}

TEST(SceneObjConfig, WritesItsSettingsAsAnAudioSourceDataObject)
{
    const Ref<SceneObjConfig> config = FullRecord();
    const auto reader = New<PmrBinaryDataReader>(Written(*config));
    // From here the test walks the stored layout by hand: three strings, position, rotation,
    // scale, the trigger flag, then the count of light mappings. Changing the order in the writer
    // breaks this test even if the reader is changed to match.
    for (int skipped = 0; skipped < 3; ++skipped)
    {
        reader->ReadString();
    }
    reader->ReadVector3();
    reader->ReadQuaternion();
    reader->ReadVector3();
    reader->ReadBool();
    EXPECT_EQ(reader->ReadInt(), 2);
    for (int entry = 0; entry < 2; ++entry)
    {
        reader->ReadString();
        LightMapConfig().Read(*reader);
    }
    reader->ReadFloat();
    reader->ReadVector3();
    reader->ReadInt();
    // The kind is stored as the number 1 for eJsonData, followed by two values written as 0 and
    // then the settings as text.
    EXPECT_EQ(reader->ReadInt(), 1);
    EXPECT_EQ(reader->ReadInt(), 0);
    EXPECT_EQ(reader->ReadInt(), 0);
    const std::string json = reader->ReadString().value();
    // The prefix ends at the first digit of the volume, so it accepts both 1 and 1.0.
    EXPECT_THAT(json, testing::StartsWith(R"({"audioSourceData":{"loop":true,"volume":1)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("maxDistance":40)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("priority":7)"));
}

TEST(SceneObjConfig, KeepsAbsentDataAbsentAndDropsJsonWithoutText)
{
    const auto written = New<SceneObjConfig>();
    written->jsonDataType = SceneObjConfig::eJsonDataType::eJsonData; // but no settings, so the text is "null"
    const auto reader = New<PmrBinaryDataReader>(Written(*written));
    const auto read = New<SceneObjConfig>();
    read->ReadFrom(*reader);
    EXPECT_FALSE(read->lightMapping);
    EXPECT_FALSE(read->configJsonData);
    EXPECT_FALSE(read->audioSourceData());

    // An empty text turns the JSON kind off.
    written->jsonDataType = SceneObjConfig::eJsonDataType::eNone;
    // With kind eNone the record ends in four one-byte values: the kind, two reserved values and
    // the length of the empty text. That puts the kind at size() - 4, and setting it to 1 claims
    // JSON that has no text.
    Bytes bytes = Written(*written);
    bytes[bytes.size() - 4] = 1; // the kind, before the two reserved values and the empty text
    const auto emptyText = New<PmrBinaryDataReader>(bytes);
    read->ReadFrom(*emptyText);
    EXPECT_EQ(read->jsonDataType, SceneObjConfig::eJsonDataType::eNone);
    EXPECT_FALSE(read->configJsonData);
}

TEST(SceneObjConfig, CloneCopiesTheAuthoredFieldsIntoItsOwnRecord)
{
    const Ref<SceneObjConfig> source = FullRecord();
    source->index = 5;
    // Kept for the last check, which restores the two changed fields and compares the bytes, so
    // that cloning is shown to leave the source as it was.
    const Bytes before = Written(*source);
    const Ref<SceneObjConfig> clone = Copier::Clone(source);
    // The source changes after the clone is made, so a clone that shared storage with it would
    // show the new name and scale.
    source->name = "Changed";
    source->scale = Vector3::one;
    EXPECT_EQ(clone->name, "Rock");
    EXPECT_EQ(clone->templateName, "RockTemplate");
    EXPECT_EQ(clone->assetBundleName, "Assets/Rock.template");
    EXPECT_EQ(clone->rotation, Quaternion(0.0f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(clone->scale, Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(clone->activeBoundOffset, Vector3(0.5f, 0.0f, -0.5f));
    ASSERT_TRUE(clone->configJsonData);
    // The nested settings must be a separate object with equal content, not a second reference to
    // the same one.
    EXPECT_NE(clone->configJsonData, source->configJsonData);
    EXPECT_EQ(clone->configJsonData->audioSourceData->priority, 7);
    // The light mapping is no authored field, and the index is run-time state: a clone starts without them.
    EXPECT_FALSE(clone->lightMapping);
    EXPECT_EQ(clone->index, 0);
    source->name = "Rock";
    source->scale = {2.0f, 2.0f, 2.0f};
    EXPECT_EQ(Written(*source), before);
}

/// Where the copier writes each authored field of `copy`, found through the copy itself, beside where it wrote it while
/// it took a field of the copy to lie at the source field's distance from the source.
struct CopyTargets
{
    // Both lists follow the order in which the fields are visited, so equal positions mean the
    // same field.
    std::vector<std::uintptr_t> throughTheCopy;
    std::vector<std::uintptr_t> atTheSourcesDistance;
};

// Walks the fields twice, once in source and copy pairs and once over the source alone. The second
// walk works out the copy's address by distance: with the source at 1000, a field at 1040 and the
// copy at 5000, it gives 5040. That holds only for fields inside the object's own bytes.
CopyTargets TargetsOf(const Type& type, void* source, void* copy)
{
    const auto at = [](void* address) { return reinterpret_cast<std::uintptr_t>(address); };
    CopyTargets targets;
    std::vector<std::uintptr_t> sources;
    type.ForEachAuthoredFieldPair(source, copy, [&](const Field&, void* from, void* to) {
        sources.push_back(at(from));
        targets.throughTheCopy.push_back(at(to));
    });
    std::vector<std::uintptr_t> formerSources;
    type.ForEachAuthoredField(source, [&](const Field&, void* from) {
        formerSources.push_back(at(from));
        targets.atTheSourcesDistance.push_back(at(copy) + (at(from) - at(source)));
    });
    // Both walks must visit the same source fields in the same order, or comparing the two target
    // lists by position would mean nothing.
    EXPECT_EQ(sources, formerSources);
    return targets;
}

/// The walk of a copy of an object or a record of `type` made as the copier makes it.
CopyTargets TargetsOfANewCopy(const Type& type)
{
    // Objects are created through their type, and dynamic_cast to void* gives the start of the
    // complete object, whatever base the reference points to. Distances measured from a base
    // subobject could differ.
    if (type.kind() != TypeKind::Record)
    {
        const Ref<Object> source = type.CreateObject();
        const Ref<Object> copy = type.CreateObject();
        return TargetsOf(type, dynamic_cast<void*>(source.Get()), dynamic_cast<void*>(copy.Get()));
    }
    CopyTargets targets;
    // The default records are handed to callbacks, so the calls are nested to have source and copy
    // available together during the walk. What leaves the callbacks is plain numbers, which are
    // compared but not followed.
    type.shape().withDefault(
        [&](void* source) { type.shape().withDefault([&](void* copy) { targets = TargetsOf(type, source, copy); }); });
    return targets;
}

TEST(SceneObjConfig, TheCopierFindsEveryOtherFieldWhereItDidAndTheBlocksFieldsInTheCopysBlock)
{
    // Bases several deep, a second base, lists, maps and optionals, records in fields and records on their own.
    const std::vector<const Type*> types = {&TypeOf<MapConfig>(),
                                            &TypeOf<SceneObjConfig::JsonData>(),
                                            &TypeOf<SceneObjConfig::AudioSourceData>(),
                                            &TypeOf<LightMapConfig>(),
                                            &TypeOf<GroundEffectAsset>(),
                                            &TypeOf<GroundEffectAsset::GroundEffectData>(),
                                            &TypeOf<SceneGroundEffectAsset>(),
                                            &TypeOf<MapEventFootMarkEffectController>(),
                                            &TypeOf<SceneSystem::SceneEditor::AreaTrigger>(),
                                            &TypeOf<SceneSystem::SceneEditor::QuadTreeNodeDataBehaviour>(),
                                            &TypeOf<SceneSystem::Quadtree::QuadTreeOnceLoadData>(),
                                            &TypeOf<SceneSystem::Quadtree::QuadTreeOnceLoadBehaviour>()};
    for (const Type* type : types)
    {
        SCOPED_TRACE(type->fullName());
        const CopyTargets targets = TargetsOfANewCopy(*type);
        // Two empty lists would compare equal, so a type that describes no fields must not pass
        // unnoticed.
        EXPECT_FALSE(targets.throughTheCopy.empty());
        EXPECT_EQ(targets.throughTheCopy, targets.atTheSourcesDistance);
    }

    // SceneObjConfig is handled apart because some of its fields lie in a separate block. Each
    // target must be the address of the copy's own member, in the order in which the fields are
    // described.
    const auto source = New<SceneObjConfig>();
    const auto copy = New<SceneObjConfig>();
    const CopyTargets targets = TargetsOf(TypeOf<SceneObjConfig>(), source.Get(), copy.Get());
    const auto at = [](const void* address) { return reinterpret_cast<std::uintptr_t>(address); };
    EXPECT_THAT(targets.throughTheCopy,
                ElementsAre(at(&copy->name), at(&copy->isTriggerReferenced), at(&copy->templateName),
                            at(&copy->assetBundleName), at(&copy->position), at(&copy->rotation), at(&copy->scale),
                            at(&copy->jsonDataType), at(&copy->configJsonData), at(&copy->activeBoundOffset),
                            at(&copy->activeBoundRadius), at(&copy->activeLOD)));
    // The fields in the record's own bytes are where they always were.
    for (const std::size_t inRecord : {1, 4, 7, 9, 10, 11})
    {
        // The numbers are positions in the list above: isTriggerReferenced, position,
        // jsonDataType, activeBoundOffset, activeBoundRadius and activeLOD. The other six belong
        // to the block, so no fixed distance from the record is expected of them.
        EXPECT_EQ(targets.throughTheCopy[inRecord], targets.atTheSourcesDistance[inRecord]);
    }
}

TEST(SceneObjConfig, JsonAndTheDescriptionReachEachRecordsOwnFields)
{
    const Ref<SceneObjConfig> written = FullRecord();
    written->index = 5;
    const std::string text = Json::Write(written);
    // The whole text is compared, which pins the field order, the enum written by name and the
    // absence of both the index and the light mapping.
    EXPECT_EQ(text,
              R"({"name":"Rock","isTriggerReferenced":true,"templateName":"RockTemplate",)"
              R"("assetBundleName":"Assets/Rock.template","position":{"x":1.0,"y":2.0,"z":3.0},)"
              R"("rotation":{"x":0.0,"y":0.5,"z":0.0,"w":0.5},"scale":{"x":2.0,"y":2.0,"z":2.0},)"
              R"("jsonDataType":"eJsonData","configJsonData":{"audioSourceData":{"loop":true,"volume":1.0,)"
              R"("minDistance":1.0,"maxDistance":40.0,"priority":7}},"activeBoundOffset":{"x":0.5,"y":0.0,"z":-0.5},)"
              R"("activeBoundRadius":4.0,"activeLOD":2})");
    const auto read = Json::Read<Ref<SceneObjConfig>>(text);
    EXPECT_EQ(Json::Write(read), text);
    EXPECT_EQ(Json::Write(Copier::Clone(written)), text);
    // The light mapping is not described, so JSON carries every stored field but it.
    read->lightMapping = written->lightMapping;
    // The bytes match although the indices are 5 and 0, so the index is not part of the stored
    // form either.
    EXPECT_EQ(Written(*read), Written(*written));
    EXPECT_EQ(read->index, 0);

    // As the debugger sets a field by name.
    const Type& type = TypeOf<SceneObjConfig>();
    // Fields in the block and in the record are both reachable by name, and so is the index,
    // although JSON and cloning leave it out.
    type.GetField("templateName")->SetValue(read, std::string("Other"));
    type.GetField("rotation")->SetValue(read, Value::From(Quaternion::identity));
    type.GetField("index")->SetValue(read, 9);
    EXPECT_EQ(read->templateName, "Other");
    EXPECT_EQ(read->rotation, Quaternion::identity);
    EXPECT_EQ(read->index, 9);
    // The writes must land in the record they were given; the one it was read from keeps its
    // values.
    EXPECT_EQ(written->templateName, "RockTemplate");
    EXPECT_EQ(written->rotation, Quaternion(0.0f, 0.5f, 0.0f, 0.5f));
}

#if __has_feature(address_sanitizer)
// Built only with AddressSanitizer, since the expected death is that tool's report. The reference
// to the name is taken while the record lives, and the write comes after its last reference is
// dropped. The report named here is the one for memory marked as poisoned by hand, so the block's
// memory must be poisoned when the record ends. The statement dies in a child process, and the
// other tests carry on.
TEST(SceneObjConfigDeathTest, AFieldReachedThroughAReferenceThatOutlivedItsRecordIsCaught)
{
    const auto write = [] {
        Ref<SceneObjConfig> record = New<SceneObjConfig>();
        std::string& name = record->name;
        record = nullptr;
        name = "late";
    };
    EXPECT_DEATH(write(), "use-after-poison");
}
#endif

TEST(SceneObjConfig, RefusesDuplicateKeysBadJsonAndCountsBeyondTheBytes)
{
    const Ref<SceneObjConfig> config = FullRecord();
    // The strings are emptied because "RockTemplate" and the bundle name contain an 'm' too. The
    // search below must stop at the second key, which then becomes another "k".
    config->name = config->templateName = config->assetBundleName = "";
    const auto twice = New<PmrBinaryDataWritter>();
    config->lightMapping->clear();
    config->lightMapping->Add("k", {});
    config->lightMapping->Add("m", {});
    config->WriteTo(*twice);
    Bytes bytes = twice->bytes();
    const auto second = std::find(bytes.begin(), bytes.end(), static_cast<std::uint8_t>('m'));
    *second = 'k';
    const auto duplicateReader = New<PmrBinaryDataReader>(bytes);
    EXPECT_THROW(New<SceneObjConfig>()->ReadFrom(*duplicateReader), DuplicateKeyError);

    // The kind is still eJsonData from FullRecord, so a record without settings stores the text
    // "null" at its very end.
    config->lightMapping.reset();
    config->configJsonData = nullptr;
    const auto badJson = New<PmrBinaryDataWritter>();
    config->WriteTo(*badJson);
    Bytes json = badJson->bytes();
    json.pop_back(); // the text "null" becomes "nul"
    // After the last letter is removed, the record ends in a length byte and "nul", so the length
    // is at size() - 4. It is lowered from 4 to 3 to match, which leaves the JSON itself as the
    // only thing wrong.
    json[json.size() - 4] = 3;
    const auto jsonReader = New<PmrBinaryDataReader>(json);
    EXPECT_THROW(New<SceneObjConfig>()->ReadFrom(*jsonReader), FormatError);

    // Builds the start of a record by hand: three empty strings, then ten floats for position (3),
    // rotation (4) and scale (3), then the trigger flag. The light mapping count that follows
    // claims 100000000 entries with no bytes behind it, and must be refused.
    const auto huge = New<PmrBinaryDataWritter>();
    for (int text = 0; text < 3; ++text)
    {
        huge->Write(std::string_view());
    }
    for (int value = 0; value < 10; ++value)
    {
        huge->Write(0.0f);
    }
    huge->Write(false);
    huge->Write(100000000);
    const auto hugeReader = New<PmrBinaryDataReader>(huge->bytes());
    EXPECT_THROW(New<SceneObjConfig>()->ReadFrom(*hugeReader), FormatError);
}

TEST(MapConfig, RoundTripsThroughADataFileAndLeavesAbsentListsAbsent)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("Map.bytes");
    const auto written = New<MapConfig>();
    written->id = "m1";
    written->name = "Meadow";
    written->assetBundleName = "Maps/Meadow";
    written->navConfig = "nav";
    written->navConfigAssetBundleName = "Maps/Nav";
    // Only this list is filled; the others are left absent, so the test can tell absent from empty
    // after reading.
    written->SceneChunkList.emplace({FullRecord(), FullRecord()});
    {
        // The writer is closed before the same path is opened for reading.
        const auto file = New<PmrBinaryDataFileWritter>(path);
        written->Write(*file);
        file->Close();
    }
    const auto file = New<PmrBinaryDataFileReader>(std::string_view(path));
    file->BeginRead();
    const auto read = New<MapConfig>();
    read->ReadFrom(*file);
    file->EndRead();
    EXPECT_EQ(read->id, "m1");
    EXPECT_EQ(read->navConfigAssetBundleName, "Maps/Nav");
    EXPECT_FALSE(read->EffectObjList);
    EXPECT_FALSE(read->SceneAudioList);
    ASSERT_TRUE(read->SceneChunkList);
    ASSERT_EQ(read->SceneChunkList->size(), 2u);
    EXPECT_EQ((*read->SceneChunkList)[1]->lightMapping->size(), 2u);

    // A list of count 0 leaves the one the object had.
    const auto initialised = New<MapConfig>();
    // Init gives the object empty lists. Reading a map without lists must keep them, where a fresh
    // MapConfig keeps its lists absent.
    initialised->Init();
    const auto inline_ = New<PmrBinaryDataReader>(Written(*New<MapConfig>()));
    initialised->ReadFrom(*inline_);
    EXPECT_TRUE(initialised->EffectObjList && initialised->EffectObjList->empty());
}

TEST(MapConfig, AnotherVersionIsLoggedWithTheFileHeaderAndReadNoFurther)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("Old.bytes");
    {
        const auto old = New<MapConfig>();
        old->id = "old";
        const auto file = New<PmrBinaryDataFileWritter>(path);
        old->Write(*file);
        file->Close();
    }
    // FileVersion is static and so shared by all maps. The file above was written with version 0,
    // and the value is set back right after the read so that later tests are not affected.
    MapConfig::FileVersion = 2;
    LogCapture log;
    const auto file = New<PmrBinaryDataFileReader>(std::string_view(path));
    file->BeginRead();
    const auto read = New<MapConfig>();
    read->id = "kept";
    read->ReadFrom(*file);
    MapConfig::FileVersion = 0;
    // The version is checked before any field is stored, so the id set beforehand survives and
    // "old" from the file does not replace it.
    EXPECT_EQ(read->id, "kept");
    // The message gives the version in the file first, then the expected one, then the path.
    EXPECT_THAT(log.errors(), ElementsAre("File version not match 0 2 " + path));
}

TEST(MapConfig, RefusesAListCountBeyondTheBytesLeft)
{
    const auto writer = New<PmrBinaryDataWritter>();
    New<MapConfig>()->Write(*writer);
    Bytes bytes = writer->bytes();
    // A map without lists ends in three counts of one byte each. 0x7F claims 127 entries while
    // only two bytes follow.
    bytes[bytes.size() - 3] = 0x7F; // the first list's count
    const auto reader = New<PmrBinaryDataReader>(bytes);
    EXPECT_THROW(New<MapConfig>()->ReadFrom(*reader), FormatError);
}

TEST(GlobalSettingConfig, RoundTripsAndRefusesCountsBeyondTheBytes)
{
    GlobalSettingConfig written;
    // Init creates the light map list that the next line adds to; without it the list is absent,
    // as the default settings written further down show.
    written.Init();
    written.lightMaps->push_back({2, "Light-2", "Maps/Light-2"});
    written.fog_mode = 3;
    written.fog_start_distance = 10.0f;
    written.fog_end_distanec = 90.0f;
    const auto writer = New<PmrBinaryDataWritter>();
    written.Write(*writer);
    const auto reader = New<PmrBinaryDataReader>(writer->bytes());
    GlobalSettingConfig read;
    read.Read(*reader);
    ASSERT_TRUE(read.lightMaps);
    ASSERT_EQ(read.lightMaps->size(), 1u);
    EXPECT_EQ((*read.lightMaps)[0].assetBundleName, "Maps/Light-2");
    EXPECT_EQ(read.fog_mode, 3);
    EXPECT_EQ(read.fog_end_distanec, 90.0f);

    const auto empty = New<PmrBinaryDataWritter>();
    GlobalSettingConfig().Write(*empty);
    const auto emptyReader = New<PmrBinaryDataReader>(empty->bytes());
    GlobalSettingConfig none;
    none.Read(*emptyReader);
    EXPECT_FALSE(none.lightMaps);

    const auto huge = New<PmrBinaryDataWritter>();
    // Announces 1000 light maps with a single further value behind the count.
    huge->Write(1000);
    huge->Write(0);
    const auto hugeReader = New<PmrBinaryDataReader>(huge->bytes());
    EXPECT_THROW(GlobalSettingConfig().Read(*hugeReader), FormatError);
}

TEST(SceneObjConfig, DistanceTestAddsTheBoundRadiusUnsquaredAndIgnoresHeight)
{
    const auto config = New<SceneObjConfig>();
    config->position = {10.0f, 0.0f, 0.0f};
    config->activeBoundRadius = 4.0f;
    struct Case
    {
        Vector3 at;
        bool inside;
    };
    // The object stands at x = 10, so the horizontal distances are 10, 8, 3 and 3. The last two
    // cases differ only in height, and a height of 900 must not change the answer.
    for (const Case& test :
         {Case{{0, 5, 0}, false}, Case{{2, 0, 0}, false}, Case{{7, 0, 0}, true}, Case{{7, 900, 0}, true}})
    {
        EXPECT_EQ(config->CheckIsVisible(test.at, 3.0f), test.inside) << test.at.x << " " << test.at.y;
    }
    // The offset moves the centre of the bound from x = 10 to x = 7, so a viewer at x = 4 is 3
    // away instead of 6.
    config->activeBoundOffset = {-3.0f, 0.0f, 0.0f};
    EXPECT_TRUE(config->CheckIsVisible({4.0f, 0.0f, 0.0f}, 3.0f));
}

/// A map whose one streamed object is a template with a counting scene-object component.
class Streaming : public testing::Test
{
protected:
    // The templates are added before the content is launched. The bare one has no scene-object
    // component and serves the test of the default component.
    Streaming()
    {
        const Ref<SceneObject> rock = SceneObject::Create("Rock");
        rock->AddComponent<StreamedObject>();
        content.AddObject("Assets/Rock.template", rock);
        content.AddTemplate("Assets/Bare.template");
        content.Launch();
        config->assetBundleName = "Assets/Rock.template";
        config->SetParent(parent->transform());
    }

    // Empty until a load has delivered, and again after the instance has been released.
    Ref<StreamedObject> instance() const { return config->renderObject().As<StreamedObject>(); }

    // Members are destroyed in reverse order, so the content outlives the parent and the record
    // that load from it.
    GameContent content;
    Ref<SceneObject> parent = SceneObject::Create("Chunks");
    Ref<SceneObjConfig> config = New<SceneObjConfig>();
};

TEST_F(Streaming, EnterLoadsOnceLeaveHidesAndASecondEnterShowsAgain)
{
    // Before the first enter or leave the visibility is unknown, which is a third state beside
    // visible and hidden.
    EXPECT_FALSE(config->isVisible().has_value());
    config->OnEnterBound();
    EXPECT_TRUE(config->isLoading());
    // Entering again during the load must not start a second one; the single child counted at the
    // end confirms it.
    config->OnEnterBound();
    StepFrame();
    ASSERT_TRUE(instance());
    EXPECT_FALSE(config->isLoading());
    EXPECT_TRUE(config->hasRenderObject());
    EXPECT_EQ(instance()->transform()->parent(), parent->transform());
    EXPECT_TRUE(instance()->IsObjActive());

    config->OnLeaveBound();
    EXPECT_FALSE(instance()->IsObjActive());
    EXPECT_FLOAT_EQ(config->leaveKillDueTime(), Time::time() + 30.0f);
    // A repeated leave one frame later must keep the first deadline. If it moved the deadline on,
    // an object left again and again would never time out.
    const float due = config->leaveKillDueTime();
    StepFrame();
    config->OnLeaveBound();
    EXPECT_EQ(config->leaveKillDueTime(), due);
    EXPECT_EQ(instance()->activations, 1);

    config->OnShowEffect();
    EXPECT_TRUE(instance()->IsObjActive());
    // -1 stands for no deadline; showing the object again cancels the pending removal.
    EXPECT_EQ(config->leaveKillDueTime(), -1.0f);
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(Streaming, TheTimeoutDestroysAHiddenInstanceAndTheNextEnterLoadsAgain)
{
    config->OnEnterBound();
    StepFrame();
    const Ref<StreamedObject> first = instance();
    config->OnHideEffect();
    // The limit is 30 seconds after hiding. At 29 the check keeps the instance, at 29 + 2 = 31 it
    // destroys it.
    StepSeconds(29.0f);
    config->CheckInvisibleTimeout();
    EXPECT_TRUE(config->hasRenderObject());
    StepSeconds(2.0f);
    config->CheckInvisibleTimeout();
    EXPECT_FALSE(config->hasRenderObject());
    // The instance counts its own destructions, so the record is shown to have destroyed it and
    // not merely dropped its reference.
    EXPECT_EQ(first->destructions, 1);
    EXPECT_EQ(config->leaveKillDueTime(), -1.0f);

    config->OnEnterBound();
    StepFrame();
    ASSERT_TRUE(instance());
    EXPECT_NE(instance(), first);
}

TEST_F(Streaming, AnInstanceArrivingAfterTheObjectLeftIsHidden)
{
    config->OnEnterBound();
    // Leaving does not cancel the load. The instance still arrives, but takes the visibility that
    // holds at that moment, and the next enter shows it without another load.
    config->OnLeaveBound();
    StepFrame();
    ASSERT_TRUE(instance());
    EXPECT_FALSE(instance()->IsObjActive());
    config->OnEnterBound();
    EXPECT_TRUE(instance()->IsObjActive());
}

TEST_F(Streaming, ReleasingWhileLoadingClearsTheLoadSoTheNextEnterLoads)
{
    config->OnEnterBound();
    ASSERT_TRUE(config->isLoading());
    config->Kill(false);
    EXPECT_FALSE(config->isLoading());
    StepFrame();
    EXPECT_FALSE(config->hasRenderObject()); // the cancelled load delivers nothing

    // The leave comes first so that the enter is again a change from outside to inside; an enter
    // repeated while inside would not be one.
    config->OnLeaveBound();
    config->OnEnterBound();
    StepFrame();
    ASSERT_TRUE(instance());
    EXPECT_TRUE(instance()->IsObjActive());
    // A count of 1 also rules out that the cancelled load delivered an instance late.
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(Streaming, AFailedLoadIsNoLongerInFlightSoTheNextEnterLoads)
{
    const LogCapture log;
    config->assetBundleName = "Assets/Missing.template";
    config->OnEnterBound();
    StepFrame();
    EXPECT_FALSE(config->hasRenderObject());
    EXPECT_FALSE(config->isLoading());

    // The path is corrected on the same record, so a loading flag left over from the failure would
    // block this second attempt.
    config->assetBundleName = "Assets/Rock.template";
    config->OnLeaveBound();
    config->OnEnterBound();
    StepFrame();
    ASSERT_TRUE(instance());
    EXPECT_TRUE(instance()->IsObjActive());
}

TEST_F(Streaming, ATemplateWithoutASceneObjectComponentGetsTheDefaultOne)
{
    LogCapture log;
    config->assetBundleName = "Assets/Bare.template";
    config->OnEnterBound();
    StepFrame();
    ASSERT_TRUE(config->renderObject().As<SceneObjectBehaviour>());
    // The missing component is reported once as an error, but the instance remains usable: it gets
    // a plain SceneObjectBehaviour and can be hidden through it.
    EXPECT_THAT(log.errors(), ElementsAre("OnLoadSceneObject Object is not contain ISceneObj"));
    config->OnLeaveBound();
    EXPECT_FALSE(config->renderObject()->IsObjActive());
}

TEST_F(Streaming, KillReleasesTheInstanceUnlessTheSceneIsBeingLeft)
{
    config->OnEnterBound();
    StepFrame();
    const Ref<StreamedObject> first = instance();
    // With true, the record is marked as killed but the instance is left alone.
    config->Kill(true);
    EXPECT_TRUE(config->isKilled());
    EXPECT_EQ(first->destructions, 0);
    EXPECT_TRUE(config->hasRenderObject());

    // A record already marked as killed must still release its instance when asked with false.
    config->Kill(false);
    EXPECT_EQ(first->destructions, 1);
    EXPECT_FALSE(config->hasRenderObject());
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(Streaming, ARecordThatEndsGivesItsLoaderBack)
{
    config->OnEnterBound();
    // Drops the fixture's reference while the load is still in flight. The frame that would have
    // delivered the instance must add no child and leave no bundle in use.
    config = nullptr;
    StepFrame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

} // namespace

} // namespace Palomir::Tests
