/*
 * Checks the quality level list: its defaults, its byte layout, the correction of loaded values
 * and what a change of level sends to other subsystems. The fixture replaces the global hooks with
 * functions that write into one shared record, and the tests read that record to see which values
 * were pushed and how often. Preferences are faked with a map in the same record, so a remembered
 * level can be planted or removed before a load. Saved hooks are put back after each test, and the
 * record is cleared before the next one.
 */
#include <map>
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/Misc/SettingsTestSupport.h"

namespace
{
// What the quality settings pushed to the other subsystems and the preferences.
struct Recorded
{
    // Serves as the store behind both fake preference functions, so a test can plant a value here
    // as well as inspect what was written.
    std::map<std::string, int> preferences;
    std::vector<int> anisotropic;
    std::vector<int> textureLimits;
    std::vector<float> lodBiases;
    std::vector<int> maximumLODs;
    // Counts the requests to rebuild the surface. Tests compare it before and after a change to
    // tell costly changes from cheap ones.
    int resolutionResets = 0;
};

// The hook lambdas capture nothing, so they reach the record through this function instead of
// through the fixture.
Recorded& Rec()
{
    static Recorded s_Recorded;
    return s_Recorded;
}

int FakeGetPreference(const char* key, int defaultValue)
{
    // Looks up with find because operator[] would insert a zero for a missing key. The tests that
    // expect the preferences to stay empty after a load depend on this.
    std::map<std::string, int>::iterator i = Rec().preferences.find(key);
    return i == Rec().preferences.end() ? defaultValue : i->second;
}

void FakeSetPreference(const char* key, int value)
{
    Rec().preferences[key] = value;
}

class QualitySettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSettingsTestEngine();
        // Must be read before the assignment below, which overwrites the global hooks; TearDown
        // restores from this copy.
        m_SavedHooks = GetQualitySettingsHooks();
        QualitySettingsHooks hooks = {
            [](int mode) { Rec().anisotropic.push_back(mode); },
            [](int limit) { Rec().textureLimits.push_back(limit); },
            [](float bias) { Rec().lodBiases.push_back(bias); },
            [](int level) { Rec().maximumLODs.push_back(level); },
            []() { Rec().resolutionResets++; },
            FakeGetPreference,
            FakeSetPreference,
        };
        GetQualitySettingsHooks() = hooks;
        Rec() = Recorded();
        // A newly constructed manager has no levels, so Reset is what installs the six defaults
        // that most tests start from. It runs after the fake hooks are in place and the record is
        // cleared.
        m_Settings->Reset();
        SetManager(ManagerTable::kQualitySettings, m_Settings.get());
    }
    void TearDown() override
    {
        SetManager(ManagerTable::kQualitySettings, nullptr);
        GetQualitySettingsHooks() = m_SavedHooks;
    }

    // Loads levels as data would hold them, through the consistency check and awake.
    void Load(const std::vector<QualitySetting>& levels, int current)
    {
        LoadFrom(*m_Settings, [&](QualitySettings& source) {
            source.SetLevelsForLoading(levels);
            source.SetCurrentIndexForLoading(current);
        });
    }

    // Builds the first count default levels, in order. Callers use 3 and 5, fewer than the six
    // that exist, to get lists shorter than the installed one.
    static std::vector<QualitySetting> Defaults(int count)
    {
        std::vector<QualitySetting> levels;
        for (int i = 0; i < count; i++)
            levels.push_back(QualitySettings::GetDefaultLevel(i));
        return levels;
    }

    SettingsTestEngine m_Engine;
    QualitySettingsHooks m_SavedHooks;
    ScopedObject<QualitySettings> m_Settings;
};

TEST_F(QualitySettingsFixture, ConstructionIsEmptyAndResetInstallsTheSixDefaults)
{
    EXPECT_EQ(47, Object::StringToClassID("QualitySettings"));
    EXPECT_EQ(ClassID(GlobalGameManager), Object::GetSuperClassID(ClassID(QualitySettings)));
    ScopedObject<QualitySettings> fresh;
    EXPECT_EQ(0, fresh->GetLevelCount());
    EXPECT_EQ(0, fresh->GetCurrentIndex());
    EXPECT_EQ(0, fresh->GetStrippedMaximumLODLevel());

    EXPECT_EQ(std::vector<std::string>({ "Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic" }), m_Settings->GetNames());
    // Index 3 is "Good", the level that Reset selects. Tests that do not choose a level themselves
    // therefore work on its values, such as a vertical sync count of 1.
    EXPECT_EQ(3, m_Settings->GetCurrentIndex());
    const QualitySetting& good = m_Settings->GetCurrent();
    EXPECT_EQ("Good", good.name);
    EXPECT_EQ(2, good.pixelLightCount);
    EXPECT_EQ(40.0f, good.shadowDistance);
    EXPECT_EQ(1, good.vSyncCount);
    EXPECT_TRUE(good.softVegetation);
    EXPECT_FALSE(good.softParticles);
    EXPECT_EQ(0.3f, m_Settings->GetLevel(0).lodBias);
    EXPECT_EQ(1, m_Settings->GetLevel(0).textureQuality);
    EXPECT_EQ(150.0f, m_Settings->GetLevel(5).shadowDistance);
    EXPECT_EQ(4, m_Settings->GetLevel(5).shadowCascades);
    EXPECT_EQ(2, m_Settings->GetLevel(4).antiAliasing);
}

TEST_F(QualitySettingsFixture, TypeTreeListsTheFieldsWithTheirFlags)
{
    TypeTree tree = ObjectTree(*m_Settings);
    EXPECT_EQ("QualitySettings", tree.m_Type);
    EXPECT_EQ(5, tree.m_Version);
    EXPECT_EQ("int m_CurrentQuality\nvector m_QualitySettings\nint m_StrippedMaximumLODLevel\n", TopFields(tree));
    std::vector<const TypeTree*> top;
    for (const TypeTree& child : tree)
        top.push_back(&child);
    EXPECT_EQ(2048, top[0]->m_MetaFlag);
    // Tests this one bit and tolerates others on the vector, whereas the field before it must
    // match 2048 exactly.
    EXPECT_EQ(2048, top[1]->m_MetaFlag & 2048);

    // The vector node wraps an Array node, and the element layout is the child of that array named
    // "data". The pointer found below refers into tree.
    const TypeTree& array = *top[1]->begin();
    EXPECT_EQ("Array", array.m_Type);
    const TypeTree* element = nullptr;
    for (const TypeTree& child : array)
        if (child.m_Name == "data")
            element = &child;
    ASSERT_NE(nullptr, element);
    EXPECT_EQ("QualitySetting", element->m_Type);
    EXPECT_EQ(2, element->m_Version);
    EXPECT_EQ("string name\nint pixelLightCount\nint shadows\nint shadowResolution\nint shadowProjection\nint shadowCascades\n"
              "float shadowDistance\nint blendWeights\nint textureQuality\nint anisotropicTextures\nint antiAliasing\n"
              "bool softParticles\nbool softVegetation\nint vSyncCount\nfloat lodBias\nint maximumLODLevel\n",
              TopFields(*element));
    // The mask keeps the low 14 bits, so higher flag bits do not affect the comparison.
    // softVegetation is the one field with an additional bit: 2049 is 2048 + 1.
    for (const TypeTree& field : *element)
        EXPECT_EQ(field.m_Name == "softVegetation" ? 2049 : 2048, field.m_MetaFlag & 0x3FFF) << field.m_Name;
}

TEST_F(QualitySettingsFixture, BytesRoundTrip)
{
    std::vector<QualitySetting> one = { QualitySettings::GetDefaultLevel(4) };
    one[0].name = "Hi";
    m_Settings->SetLevelsForLoading(one);
    m_Settings->SetCurrentIndexForLoading(0);
    m_Settings->SetStrippedMaximumLODLevel(2);
    dynamic_array<UInt8> bytes = WriteObject(*m_Settings);
    std::vector<int> all = AsInts(bytes);
    // current 0, one level, "Hi" padded, pixelLightCount 3.
    std::vector<int> head = { 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'H', 'i', 0, 0, 3, 0, 0, 0 };
    EXPECT_EQ(head, std::vector<int>(all.begin(), all.begin() + head.size()));
    // The two bools and their padding sit between antiAliasing (2) and vSyncCount (1).
    std::vector<int> bools = { 2, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0 };
    // Offset 52 is 4 for the current index, 4 for the level count, 8 for "Hi" with its length and
    // padding, then nine 4-byte fields from pixelLightCount to anisotropicTextures: 16 + 36 = 52.
    EXPECT_EQ(bools, std::vector<int>(all.begin() + 52, all.begin() + 64));
    // From 52 on come antiAliasing (4), the two bools with padding (4), vSyncCount, lodBias and
    // maximumLODLevel (12) and the stripped level (4), which gives 76.
    EXPECT_EQ(76u, bytes.size());
    EXPECT_EQ(std::vector<int>({ 2, 0, 0, 0 }), std::vector<int>(all.end() - 4, all.end())); // stripped LOD level

    ScopedObject<QualitySettings> copy;
    EXPECT_EQ(bytes.size(), ReadObject(*copy, bytes));
    EXPECT_EQ(all, AsInts(WriteObject(*copy)));
    EXPECT_EQ("Hi", copy->GetLevel(0).name);
    EXPECT_EQ(2, copy->GetStrippedMaximumLODLevel());
}

TEST_F(QualitySettingsFixture, SetCurrentIndexClampsStoresAndApplies)
{
    // Index 9 is past the six levels and becomes 5. The clamped index is what gets stored in the
    // preferences, not the requested one, and the hooks receive the values of level 5.
    m_Settings->SetCurrentIndex(9, true);
    EXPECT_EQ(5, m_Settings->GetCurrentIndex());
    EXPECT_EQ(5, Rec().preferences["VornaGraphicsQuality"]);
    EXPECT_EQ(2, Rec().anisotropic.back());
    EXPECT_EQ(0, Rec().textureLimits.back());
    EXPECT_EQ(2.0f, Rec().lodBiases.back());

    // The lower end behaves the same way: -2 becomes 0. Passing false still applies the cheap
    // settings, as the texture limit and LOD bias of level 0 show.
    m_Settings->SetCurrentIndex(-2, false);
    EXPECT_EQ(0, m_Settings->GetCurrentIndex());
    EXPECT_EQ(0, Rec().preferences["VornaGraphicsQuality"]);
    EXPECT_EQ(1, Rec().textureLimits.back());
    EXPECT_EQ(0.3f, Rec().lodBiases.back());
}

TEST_F(QualitySettingsFixture, ExpensiveChangesRebuildTheSurfaceOnlyWhenAntiAliasingOrVSyncDiffer)
{
    m_Settings->SetCurrentIndex(2, false);
    // Clears whatever the starting change may have counted, so that the numbers below belong to
    // the changes under test.
    Rec().resolutionResets = 0;
    m_Settings->SetCurrentIndex(4, true); // Simple to Beautiful: antialiasing 0 to 2
    EXPECT_EQ(1, Rec().resolutionResets);
    m_Settings->SetCurrentIndex(5, true); // Beautiful to Fantastic: both 2 and vertical sync 1
    EXPECT_EQ(1, Rec().resolutionResets);
    // The vertical sync count goes from 1 to 0 here, which would call for a rebuild, but false
    // suppresses it.
    m_Settings->SetCurrentIndex(0, false);
    EXPECT_EQ(1, Rec().resolutionResets);
    m_Settings->ApplySettings(-1, true);
    EXPECT_EQ(1, Rec().resolutionResets);
}

TEST_F(QualitySettingsFixture, TheRememberedLevelIsClampedToTheLoadedList)
{
    // A remembered level takes precedence over the index in the data: 4 wins over 1 when five
    // levels are loaded. With three levels the same 4 is clamped to 2, the last valid index.
    Rec().preferences["VornaGraphicsQuality"] = 4;
    Load(Defaults(5), 1);
    EXPECT_EQ(4, m_Settings->GetCurrentIndex());
    Load(Defaults(3), 1);
    EXPECT_EQ(2, m_Settings->GetCurrentIndex());
    Rec().preferences.clear();
    Load(Defaults(3), 1);
    EXPECT_EQ(1, m_Settings->GetCurrentIndex());
    // Loading must read the preference without writing it; otherwise the index from the data would
    // be remembered as if it had been chosen.
    EXPECT_TRUE(Rec().preferences.empty());
    EXPECT_EQ(0.4f, Rec().lodBiases.back());
}

TEST_F(QualitySettingsFixture, AnEmptyListEndsWithTheSingleLevelGood)
{
    // An empty list is replaced during loading, so a loaded manager has at least one level, and
    // the index 3 from the data is clamped to the one that exists.
    Load({}, 3);
    EXPECT_EQ(std::vector<std::string>({ "Good" }), m_Settings->GetNames());
    EXPECT_EQ(0, m_Settings->GetCurrentIndex());
}

TEST_F(QualitySettingsFixture, ConsistencyMapsEveryValue)
{
    // Values are rounded down to a power of two. Antialiasing uses 0 for anything below 2 and
    // stops at 8; cascades and blend weights start at 1 and stop at 4. So 6 gives 4 for all three,
    // while 16 gives 8 and 4, and -5 gives 0 and 1.
    struct Case
    {
        int in, antiAliasing, cascades;
    } cases[] = { { 3, 2, 2 }, { 6, 4, 4 }, { 1, 0, 1 }, { 16, 8, 4 }, { 0, 0, 1 }, { -5, 0, 1 }, { 2, 2, 2 }, { 8, 8, 4 }, { 4, 4, 4 } };
    for (const Case& c : cases)
    {
        QualitySetting level = QualitySettings::GetDefaultLevel(0);
        level.antiAliasing = c.in;
        level.shadowCascades = c.in;
        level.blendWeights = c.in;
        level.CheckConsistency();
        EXPECT_EQ(c.antiAliasing, level.antiAliasing) << c.in;
        EXPECT_EQ(c.cascades, level.shadowCascades) << c.in;
        EXPECT_EQ(c.cascades, level.blendWeights) << c.in;
    }
    // The initializer follows the member order, in which vSyncCount comes before the two bools;
    // the serialized order has it after them. The 9 in front of the two false values is therefore
    // the vertical sync count, which is clamped to 2.
    QualitySetting wild = { "w", -1, 9, 9, 9, 1, -4.0f, 1, 9, 9, 0, 9, false, false, -1.0f, 99 };
    wild.CheckConsistency();
    EXPECT_EQ(0, wild.pixelLightCount);
    EXPECT_EQ(2, wild.shadows);
    EXPECT_EQ(3, wild.shadowResolution);
    EXPECT_EQ(1, wild.shadowProjection);
    EXPECT_EQ(0.0f, wild.shadowDistance);
    EXPECT_EQ(3, wild.textureQuality);
    EXPECT_EQ(3, wild.anisotropicTextures);
    EXPECT_EQ(2, wild.vSyncCount);
    EXPECT_EQ(0.0f, wild.lodBias);
    EXPECT_EQ(7, wild.maximumLODLevel);

    // Repeats two of the corrections through a load, to show that loading runs the same check on
    // the levels it reads: 3 becomes 2 and -2 becomes 0.
    QualitySetting data = QualitySettings::GetDefaultLevel(3);
    data.antiAliasing = 3;
    data.maximumLODLevel = -2;
    Load({ data }, 0);
    EXPECT_EQ(2, m_Settings->GetCurrent().antiAliasing);
    EXPECT_EQ(0, m_Settings->GetCurrent().maximumLODLevel);
}

TEST_F(QualitySettingsFixture, SettersOfTheCurrentLevel)
{
    // The setters correct their input by the same rules as the consistency check, so 3, 8 and 0
    // are stored as 2, 4 and 1.
    m_Settings->SetShadowCascades(3);
    EXPECT_EQ(2, m_Settings->GetCurrent().shadowCascades);
    m_Settings->SetShadowCascades(8);
    EXPECT_EQ(4, m_Settings->GetCurrent().shadowCascades);
    m_Settings->SetShadowCascades(0);
    EXPECT_EQ(1, m_Settings->GetCurrent().shadowCascades);
    m_Settings->SetShadowProjection(5);
    EXPECT_EQ(1, m_Settings->GetCurrent().shadowProjection);
    m_Settings->SetShadowDistance(-3.0f);
    EXPECT_EQ(0.0f, m_Settings->GetCurrent().shadowDistance);
    m_Settings->SetPixelLightCount(7);
    EXPECT_EQ(7, m_Settings->GetCurrent().pixelLightCount);

    // Counts the pushes so far, because an unchanged value can only be recognised by the absence
    // of a new one. The current level already has a bias of 1.
    size_t applied = Rec().lodBiases.size();
    m_Settings->SetLODBias(1.0f); // unchanged: nothing applied
    EXPECT_EQ(applied, Rec().lodBiases.size());
    m_Settings->SetLODBias(2.5f);
    EXPECT_EQ(2.5f, Rec().lodBiases.back());
    m_Settings->SetBlendWeights(3);
    EXPECT_EQ(2, m_Settings->GetCurrent().blendWeights);
    m_Settings->SetMaximumLODLevel(12);
    EXPECT_EQ(7, m_Settings->GetCurrent().maximumLODLevel);
    EXPECT_EQ(7, Rec().maximumLODs.back());
    // None of the setters used so far touches antialiasing or vertical sync, so no rebuild may
    // have been requested.
    EXPECT_EQ(0, Rec().resolutionResets);

    m_Settings->SetAntiAliasing(6);
    EXPECT_EQ(4, m_Settings->GetCurrent().antiAliasing);
    EXPECT_EQ(1, Rec().resolutionResets);
    // The earlier 6 was stored as 4, so asking for 4 now is no change and the count stays at 1.
    // The sync count then goes from 1 to 2, which is one more rebuild.
    m_Settings->SetAntiAliasing(4);
    EXPECT_EQ(1, Rec().resolutionResets);
    m_Settings->SetVSyncCount(5);
    EXPECT_EQ(2, m_Settings->GetCurrent().vSyncCount);
    EXPECT_EQ(2, Rec().resolutionResets);
}

TEST_F(QualitySettingsFixture, SettersOnAnEmptyManagerDoNothing)
{
    // Neither Reset nor a load has run on this object, so it has no levels. Setters must return
    // without adding one or writing a preference, yet GetCurrent still has to return a usable
    // level, named "Good".
    ScopedObject<QualitySettings> fresh;
    fresh->SetShadowCascades(2);
    fresh->SetAntiAliasing(4);
    fresh->SetCurrentIndex(3, true);
    EXPECT_EQ(0, fresh->GetLevelCount());
    EXPECT_EQ("Good", fresh->GetCurrent().name);
    EXPECT_TRUE(Rec().preferences.empty());
}

TEST_F(QualitySettingsFixture, TheTimeManagerReadsTheCurrentVSyncCount)
{
    // Fatal, because the lines below call through this pointer.
    ASSERT_NE(nullptr, GetTimeManagerHooks().getVSyncCount);
    m_Settings->SetCurrentIndex(0, false);
    EXPECT_EQ(0, GetTimeManagerHooks().getVSyncCount());
    m_Settings->SetCurrentIndex(3, false);
    EXPECT_EQ(1, GetTimeManagerHooks().getVSyncCount());
    // With no quality settings registered the hook must answer 0 instead of using the previous
    // manager, whose current level would give 1.
    SetManager(ManagerTable::kQualitySettings, nullptr);
    EXPECT_EQ(0, GetTimeManagerHooks().getVSyncCount());
}

TEST_F(QualitySettingsFixture, MutatedBytesNeverCrashTheReader)
{
    const dynamic_array<UInt8> original = WriteObject(*m_Settings);
    ForEachMutation(original, 5, 200, [](const dynamic_array<UInt8>& bytes) {
        ScopedObject<QualitySettings> target;
        ReadAndAwake(*target, bytes);
        // Loading replaces an empty list, so one level is the minimum even for damaged data. A
        // fatal assertion inside the lambda leaves just this call; the remaining mutations still
        // run.
        ASSERT_GE(target->GetLevelCount(), 1);
        EXPECT_LT(target->GetCurrentIndex(), target->GetLevelCount());
        EXPECT_GE(target->GetCurrentIndex(), 0);
    });
}
} // namespace

namespace
{
TEST_F(QualitySettingsFixture, WhilePlayingTheStrippedLevelRaisesTheMaximumLOD)
{
    // The raised level applies while the game is playing, so the test is meaningless without this
    // condition.
    ASSERT_TRUE(IsGamePlaying());
    m_Settings->SetStrippedMaximumLODLevel(2);
    m_Settings->SetCurrentIndex(1, false);
    // The stored level keeps its own 0; just the pushed value is raised to the stripped level,
    // max(0, 2) = 2. Setting 5 afterwards exceeds 2 and is passed on unchanged.
    EXPECT_EQ(0, m_Settings->GetCurrent().maximumLODLevel);
    EXPECT_EQ(2, Rec().maximumLODs.back());
    m_Settings->SetMaximumLODLevel(5);
    EXPECT_EQ(5, Rec().maximumLODs.back());
}
} // namespace
