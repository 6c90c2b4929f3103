/*
 * Checks how PlayerSettings is registered, laid out in bytes, corrected on load and queried. The
 * fixture makes its own object the current player settings manager for the length of one test and
 * answers the linear colour space query from a file-level flag. Layout tests write the object and
 * compare raw bytes. Correction tests fill a source object through LoadFrom and look at what
 * arrives in a separate target, so they cover the loading path and not plain assignment.
 */
#include "Runtime/Serialize/SerializedNames.h"
#include "Tests/Runtime/Misc/SettingsTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Outlives a single test, because it is a namespace-level variable. A test that depends on the
// answer must set it first instead of relying on the initial false.
bool s_LinearSupported = false;
bool LinearSupported()
{
    return s_LinearSupported;
}

class PlayerSettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSettingsTestEngine();
        SetManager(ManagerTable::kPlayerSettings, m_Settings.get());
        SetLinearColorSpaceSupportQuery(&LinearSupported);
    }
    // Undoes both global registrations while m_Settings still exists, since gtest calls TearDown
    // before it destroys the fixture's members. Without this the manager table would keep a
    // pointer to a destroyed object.
    void TearDown() override
    {
        SetLinearColorSpaceSupportQuery(nullptr);
        SetManager(ManagerTable::kPlayerSettings, nullptr);
    }

    SettingsTestEngine m_Engine;
    ScopedObject<PlayerSettings> m_Settings;
};

TEST_F(PlayerSettingsFixture, RegistersWithItsClassIDAndDefaults)
{
    EXPECT_EQ(129, Object::StringToClassID("PlayerSettings"));
    EXPECT_EQ(ClassID(GlobalGameManager), Object::GetSuperClassID(ClassID(PlayerSettings)));
    EXPECT_EQ(m_Settings.get(), &GetPlayerSettings());
    const PlayerSettings& s = *m_Settings;
    EXPECT_EQ(2, s.targetDevice);
    EXPECT_EQ(1, s.targetPlatform);
    EXPECT_EQ(60, s.accelerometerFrequency);
    EXPECT_EQ(1024, s.defaultScreenWidth);
    EXPECT_EQ(768, s.defaultScreenHeight);
    EXPECT_EQ(960, s.defaultScreenWidthWeb);
    EXPECT_EQ(600, s.defaultScreenHeightWeb);
    EXPECT_EQ(1, s.displayResolutionDialog);
    EXPECT_EQ(1, s.m_RenderingPath);
    EXPECT_EQ(-1, s.iosShowActivityIndicatorOnLoading);
    EXPECT_EQ(-1, s.wiiHio2Usage);
    EXPECT_EQ(1000, s.wiiLoadingScreenPeriod);
    EXPECT_EQ(1.0f, s.wiiLoadingScreenBackground.a);
    // The joined flags give a single result per line, so a failure says that one of the group has
    // the wrong default but not which one.
    EXPECT_TRUE(s.allowedAutorotateToLandscapeLeft && s.useOSAutorotation && s.usePlayerLog && s.xboxSkinOnGPU && s.m_MTRendering);
    EXPECT_FALSE(s.use32BitDisplayBuffer || s.runInBackground || s.overrideIPodMusic || s.AndroidProfiler);
    for (bool flag : s.m_SupportedAspectRatios.flags)
        EXPECT_TRUE(flag);
}

TEST_F(PlayerSettingsFixture, TypeTreeListsTheFieldsInSerializedOrder)
{
    TypeTree tree = ObjectTree(*m_Settings);
    EXPECT_EQ("PlayerSettings", tree.m_Type);
    EXPECT_EQ(2, tree.m_Version);
    // Order matters here as much as names and types, because the fields are written in this order.
    // The names are the serialized ones and need not be C++ identifiers: the member
    // overrideIPodMusic appears as "Override IPod Music", with spaces.
    EXPECT_EQ("bool AndroidProfiler\n"
              "int defaultScreenOrientation\nint targetDevice\nint targetPlatform\nint targetResolution\nint accelerometerFrequency\n"
              "string companyName\nstring productName\n"
              "int defaultScreenWidth\nint defaultScreenHeight\nint defaultScreenWidthWeb\nint defaultScreenHeightWeb\n"
              "int m_RenderingPath\nint m_ActiveColorSpace\nbool m_MTRendering\n"
              "int iosShowActivityIndicatorOnLoading\nint androidShowActivityIndicatorOnLoading\nint displayResolutionDialog\n"
              "bool allowedAutorotateToPortrait\nbool allowedAutorotateToPortraitUpsideDown\nbool allowedAutorotateToLandscapeRight\n"
              "bool allowedAutorotateToLandscapeLeft\nbool useOSAutorotation\nbool use32BitDisplayBuffer\nbool use24BitDepthBuffer\n"
              "bool defaultIsFullScreen\nbool runInBackground\nbool captureSingleScreen\nbool Override IPod Music\nbool usePlayerLog\n"
              "bool xboxSkinOnGPU\nbool xboxEnableAvatar\nbool xboxEnableKinect\nbool xboxEnableKinectAutoTracking\nbool xboxEnableSpeech\n"
              "int wiiHio2Usage\nint wiiLoadingScreenRectPlacement\nColorRGBA wiiLoadingScreenBackground\nint wiiLoadingScreenPeriod\n"
              "string wiiLoadingScreenFileName\nRectf wiiLoadingScreenRect\nAspectRatios m_SupportedAspectRatios\nint debugUnloadMode\n",
              TopFields(tree));
    // Points into tree, so it is valid only as long as tree is. The fatal assertion after the loop
    // prevents a null dereference if the field is not found.
    const TypeTree* ratios = nullptr;
    for (const TypeTree& child : tree)
        if (child.m_Name == "m_SupportedAspectRatios")
            ratios = &child;
    ASSERT_NE(nullptr, ratios);
    EXPECT_EQ("bool 4:3\nbool 5:4\nbool 16:10\nbool 16:9\nbool Others\n", TopFields(*ratios));
}

TEST_F(PlayerSettingsFixture, BytesRoundTripWithAlignment)
{
    // Lengths 2 and 5 are not multiples of four, so both strings need padding after their
    // characters. "Co" takes 4 bytes for the length, 2 for the text and 2 for padding.
    m_Settings->companyName = "Co";
    m_Settings->productName = "Game!";
    m_Settings->m_SupportedAspectRatios.flags[PlayerSettings::kAspectOthers] = false;
    m_Settings->wiiLoadingScreenRect = Rectf(1, 2, 3, 4);
    dynamic_array<UInt8> bytes = WriteObject(*m_Settings);
    // AndroidProfiler padded to 4, five ints, then "Co" padded.
    std::vector<int> head = { 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 2, 0, 0, 0, 'C', 'o', 0, 0 };
    // The head covers 32 bytes: 4 for the padded bool, 20 for five ints (0, 2, 1, 0, 60), 4 for
    // the string length and 4 for "Co" with its padding. The fatal size check keeps the iterator
    // range below inside the vector.
    std::vector<int> all = AsInts(bytes);
    ASSERT_GE(all.size(), head.size());
    EXPECT_EQ(head, std::vector<int>(all.begin(), all.begin() + head.size()));
    EXPECT_EQ(0u, bytes.size() % 4);
    // The aspect ratios end the record before debugUnloadMode: 4:3, 5:4, 16:10, 16:9, Others.
    std::vector<int> tail = { 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(tail, std::vector<int>(all.end() - tail.size(), all.end()));

    ScopedObject<PlayerSettings> copy;
    // The reader must consume exactly as many bytes as were written; a field or an alignment step
    // missing on one side would shift this count.
    EXPECT_EQ(bytes.size(), ReadObject(*copy, bytes));
    EXPECT_EQ("Game!", copy->productName);
    EXPECT_FALSE(copy->m_SupportedAspectRatios.flags[PlayerSettings::kAspectOthers]);
    EXPECT_EQ(4.0f, copy->wiiLoadingScreenRect.height);
    // Writing the copy again compares the complete record, which also covers the fields that have
    // no check of their own above.
    EXPECT_EQ(all, AsInts(WriteObject(*copy)));
}

TEST_F(PlayerSettingsFixture, ConsistencyClampsRenderingPathAndColorSpace)
{
    // The rendering path is held to 0..2 and the colour space to 0..1. Input { 7, 5 } comes out as
    // { 2, 1 } and { -3, -1 } as { 0, 0 }; the last two rows show that values already in range are
    // kept.
    struct Case
    {
        int path, space, expectedPath, expectedSpace;
    } cases[] = { { 7, 5, 2, 1 }, { -3, -1, 0, 0 }, { 1, 1, 1, 1 }, { 2, 0, 2, 0 } };
    for (const Case& c : cases)
    {
        ScopedObject<PlayerSettings> target;
        LoadFrom(*target, [&](PlayerSettings& source) {
            source.m_RenderingPath = c.path;
            source.m_ActiveColorSpace = c.space;
        });
        EXPECT_EQ(c.expectedPath, target->m_RenderingPath) << c.path;
        EXPECT_EQ(c.expectedSpace, target->m_ActiveColorSpace) << c.space;
    }
}

TEST_F(PlayerSettingsFixture, ConsistencyKeepsTheActivityIndicatorStyleToKnownStyles)
{
    // Pairs of loaded and expected value. The range is -1..2, so -7 rises to -1 and 3 drops to 2,
    // while -1 itself is a legal value and must not become 0.
    const int cases[][2] = { { -1, -1 }, { -7, -1 }, { 0, 0 }, { 2, 2 }, { 3, 2 }, { 1000000, 2 } };
    for (const auto& c : cases)
    {
        ScopedObject<PlayerSettings> target;
        LoadFrom(*target, [&](PlayerSettings& source) { source.iosShowActivityIndicatorOnLoading = c[0]; });
        EXPECT_EQ(c[1], target->iosShowActivityIndicatorOnLoading) << c[0];
    }
}

TEST_F(PlayerSettingsFixture, ValidatedColorSpaceNeedsLinearSupport)
{
    // The desired space stays at 1 throughout; just the validated one falls back to 0. That
    // happens when the query answers false and also when no query is installed, so a missing query
    // counts as no support.
    m_Settings->m_ActiveColorSpace = 1;
    s_LinearSupported = false;
    EXPECT_EQ(0, m_Settings->GetValidatedColorSpace());
    EXPECT_EQ(1, m_Settings->GetDesiredColorSpace());
    s_LinearSupported = true;
    EXPECT_EQ(1, m_Settings->GetValidatedColorSpace());
    SetLinearColorSpaceSupportQuery(nullptr);
    EXPECT_EQ(0, m_Settings->GetValidatedColorSpace());
}

TEST_F(PlayerSettingsFixture, AutoRotationFlagsByOrientation)
{
    // Alternating values make a mix-up between neighbouring orientations visible. Indices 0 to 3
    // stand for portrait, portrait upside down, landscape right and landscape left, in that order.
    m_Settings->allowedAutorotateToPortrait = true;
    m_Settings->allowedAutorotateToPortraitUpsideDown = false;
    m_Settings->allowedAutorotateToLandscapeRight = true;
    m_Settings->allowedAutorotateToLandscapeLeft = false;
    LogRecorder log;
    EXPECT_TRUE(m_Settings->GetAutoRotationAllowed(0));
    EXPECT_FALSE(m_Settings->GetAutoRotationAllowed(1));
    EXPECT_TRUE(m_Settings->GetAutoRotationAllowed(2));
    EXPECT_FALSE(m_Settings->GetAutoRotationAllowed(3));
    EXPECT_EQ(0u, log.Size());
    // Both ends outside 0..3 return false and log one message per call, hence the count of 2. The
    // valid calls before them must leave the log empty.
    EXPECT_FALSE(m_Settings->GetAutoRotationAllowed(4));
    EXPECT_FALSE(m_Settings->GetAutoRotationAllowed(-1));
    EXPECT_EQ(2u, log.Count("orientation out of range"));
}

TEST_F(PlayerSettingsFixture, OldWebScreenSizeNamesAreRenames)
{
    // The current field name is the key and the result is the set of former names for it. The
    // exact set is compared, so an additional rename would fail as well.
    EXPECT_EQ(std::set<std::string>({ "defaultWebScreenWidth" }), GetFieldRenames("PlayerSettings", "defaultScreenWidthWeb"));
    EXPECT_EQ(std::set<std::string>({ "defaultWebScreenHeight" }), GetFieldRenames("PlayerSettings", "defaultScreenHeightWeb"));
}

TEST_F(PlayerSettingsFixture, MutatedBytesNeverCrashTheReader)
{
    // Non-empty strings put real character data and non-zero lengths into the record, which gives
    // the mutations more to hit than the defaults would.
    m_Settings->companyName = "Company";
    m_Settings->wiiLoadingScreenFileName = "file";
    const dynamic_array<UInt8> original = WriteObject(*m_Settings);
    ForEachMutation(original, 11, 300, [](const dynamic_array<UInt8>& bytes) {
        ScopedObject<PlayerSettings> target;
        ReadAndAwake(*target, bytes);
        // Whatever the damaged bytes held, the clamps must have run by the time ReadAndAwake
        // returns, so the limits 0..2 and 0..1 hold here too.
        EXPECT_GE(target->m_RenderingPath, 0);
        EXPECT_LE(target->m_RenderingPath, 2);
        EXPECT_GE(target->m_ActiveColorSpace, 0);
        EXPECT_LE(target->m_ActiveColorSpace, 1);
    });
}
} // namespace
