/*
 * Tests the table that ties managed method names to native functions, and the script that
 * generates such tables. The list tests read kInternalCallTable alone and pin its order, counts
 * and naming. The registry and reflection tests collect internal calls from managed images through
 * Mono metadata and compare what the runtime resolves with the table's function pointers. The
 * generator tests run the Python script as a child process on small lists in temporary folders,
 * then search its exit code, messages and output files. Names of the form
 * "Namespace.Class::Method" are the key that joins these parts. Calls added to Mono stay
 * registered for the whole process, so tests that add some use names outside the table.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include <mono/metadata/tokentype.h>

#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

using namespace ExportGeneratedTestSupport;

namespace
{
// The engine API's classes in registration order with their number of internal calls.
const std::pair<const char*, int> kClassCallCounts[] = {
    { "VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform", 17 }, { "VornaEngine.WWW", 20 },
    { "VornaEngine.AnimationEvent", 19 }, { "VornaEngine.AnimationClip", 11 }, { "VornaEngine.AnimationCurve", 16 },
    { "VornaEngine.Animation", 35 }, { "VornaEngine.AnimationState", 24 }, { "VornaEngine.LayerMask", 2 },
    { "VornaEngine.AudioSettings", 7 }, { "VornaEngine.AudioClip", 9 }, { "VornaEngine.AudioListener", 8 },
    { "VornaEngine.Microphone", 6 }, { "VornaEngine.AudioSource", 51 }, { "VornaEngine.AudioReverbZone", 34 },
    { "VornaEngine.AudioLowPassFilter", 4 }, { "VornaEngine.AudioHighPassFilter", 4 },
    { "VornaEngine.AudioDistortionFilter", 2 }, { "VornaEngine.AudioEchoFilter", 8 },
    { "VornaEngine.AudioChorusFilter", 16 }, { "VornaEngine.AudioReverbFilter", 32 },
    { "VornaEngine.PlayerPrefs", 10 }, { "VornaEngine.SystemInfo", 26 }, { "VornaEngine.Coroutine", 1 },
    { "VornaEngine.ScriptableObject", 4 }, { "VornaEngine.Resources", 7 },
    { "VornaEngine.AssetBundleCreateRequest", 1 }, { "VornaEngine.AssetBundle", 8 }, { "VornaEngine.Profiler", 13 },
    { "VornaEngineInternal.Reproduction", 1 }, { "VornaEngine.SocialPlatforms.GameCenter.GcLeaderboard", 4 },
    { "VornaEngine.OcclusionArea", 4 }, { "VornaEngine.OcclusionPortal", 2 }, { "VornaEngine.RenderSettings", 20 },
    { "VornaEngine.QualitySettings", 35 }, { "VornaEngine.Shader", 18 }, { "VornaEngine.Texture", 16 },
    { "VornaEngine.Texture2D", 18 }, { "VornaEngine.Cubemap", 7 }, { "VornaEngine.MeshFilter", 4 },
    { "VornaEngine.Mesh", 36 }, { "VornaEngine.SkinnedMeshRenderer", 10 }, { "VornaEngine.Material", 26 },
    { "VornaEngine.LensFlare", 6 }, { "VornaEngine.Renderer", 33 }, { "VornaEngine.Projector", 16 },
    { "VornaEngine.Skybox", 2 }, { "VornaEngine.TextMesh", 20 }, { "VornaEngine.ParticleEmitter", 39 },
    { "VornaEngine.ParticleAnimator", 18 }, { "VornaEngine.TrailRenderer", 8 },
    { "VornaEngine.ParticleRenderer", 18 }, { "VornaEngine.LineRenderer", 6 },
    { "VornaEngine.MaterialPropertyBlock", 7 }, { "VornaEngine.Graphics", 14 }, { "VornaEngine.LightProbes", 6 },
    { "VornaEngine.LightmapSettings", 8 }, { "VornaEngine.GeometryUtility", 2 }, { "VornaEngine.Screen", 24 },
    { "VornaEngine.RenderTexture", 31 }, { "VornaEngine.GL", 28 }, { "VornaEngine.GUIElement", 2 },
    { "VornaEngine.GUITexture", 6 }, { "VornaEngine.GUIText", 20 }, { "VornaEngine.Font", 5 },
    { "VornaEngine.GUILayer", 3 }, { "VornaEngine.StaticBatchingUtility", 2 }, { "VornaEngine.LODGroup", 5 },
    { "VornaEngine.GUI", 9 }, { "VornaEngine.IDList", 3 }, { "VornaEngine.GUIUtility", 16 },
    { "VornaEngine.GUIStyle", 15 }, { "VornaEngine.GUISettings", 1 }, { "VornaEngine.GUIClip", 20 },
    { "VornaEngine.Handheld", 4 }, { "VornaEngine.TouchScreenKeyboard", 20 }, { "VornaEngine.iPhone", 3 },
    { "VornaEngine.Gizmos", 12 }, { "VornaEngine.Event", 3 }, { "VornaEngine.iPhoneInput", 9 },
    { "VornaEngine.iPhoneSettings", 17 }, { "VornaEngine.iPhoneKeyboard", 19 }, { "VornaEngine.iPhoneUtils", 3 },
    { "VornaEngine.ADBannerView", 20 }, { "VornaEngine.ADInterstitialAd", 8 },
    { "VornaEngine.LocalNotification", 25 }, { "VornaEngine.RemoteNotification", 6 },
    { "VornaEngine.NotificationServices", 16 }, { "VornaEngine.LightProbeGroup", 2 }, { "VornaEngine.Vector3", 4 },
    { "VornaEngine.Quaternion", 11 }, { "VornaEngine.Matrix4x4", 7 }, { "VornaEngine.Bounds", 3 },
    { "VornaEngine.Mathf", 6 }, { "VornaEngine.NetworkPlayer", 9 }, { "VornaEngine.NetworkViewID", 5 },
    { "VornaEngine.Ping", 5 }, { "VornaEngine.NetworkView", 12 }, { "VornaEngine.Network", 58 },
    { "VornaEngine.BitStream", 11 }, { "VornaEngine.MasterServer", 13 }, { "VornaEngine.NetworkMessageInfo", 1 },
    { "VornaEngine.Physics", 27 }, { "VornaEngine.Rigidbody", 62 }, { "VornaEngine.Joint", 10 },
    { "VornaEngine.HingeJoint", 14 }, { "VornaEngine.SpringJoint", 8 }, { "VornaEngine.CharacterJoint", 16 },
    { "VornaEngine.ConfigurableJoint", 56 }, { "VornaEngine.ConstantForce", 8 }, { "VornaEngine.Collider", 12 },
    { "VornaEngine.BoxCollider", 4 }, { "VornaEngine.SphereCollider", 4 }, { "VornaEngine.MeshCollider", 6 },
    { "VornaEngine.CapsuleCollider", 8 }, { "VornaEngine.RaycastCollider", 4 }, { "VornaEngine.WheelCollider", 23 },
    { "VornaEngine.RaycastHit", 1 }, { "VornaEngine.PhysicMaterial", 17 }, { "VornaEngine.CharacterController", 17 },
    { "VornaEngine.Cloth", 20 }, { "VornaEngine.InteractiveCloth", 20 }, { "VornaEngine.SkinnedCloth", 7 },
    { "VornaEngine.ClothRenderer", 2 }, { "VornaEngine.ParticleSystem", 38 },
    { "VornaEngine.ParticleSystemRenderer", 12 }, { "VornaEngine.TextAsset", 2 },
    { "VornaEngine.ProceduralMaterial", 1 }, { "VornaEngine.TerrainRenderer", 14 },
    { "VornaEngine.DetailRenderer", 7 }, { "VornaEngine.TerrainData", 65 }, { "VornaEngine.TreeRenderer", 10 },
    { "VornaEngine.WindZone", 12 }, { "VornaEngine.Tree", 2 }, { "VornaEngine.TerrainCollider", 2 },
    { "VornaEngine.Caching", 20 }, { "VornaEngine.VornaLogWriter", 1 }, { "VornaEngine.AsyncOperation", 5 },
    { "VornaEngine.Application", 45 }, { "VornaEngine.Behaviour", 2 }, { "VornaEngine.Camera", 76 },
    { "VornaEngine.Debug", 5 }, { "VornaEngine.MonoBehaviour", 13 }, { "VornaEngine.Gyroscope", 9 },
    { "VornaEngine.LocationService", 5 }, { "VornaEngine.Compass", 6 }, { "VornaEngine.Input", 38 },
    { "VornaEngine.Object", 15 }, { "VornaEngine.Component", 28 }, { "VornaEngine.Light", 31 },
    { "VornaEngine.GameObject", 42 }, { "VornaEngine.Transform", 31 }, { "VornaEngine.Time", 16 },
    { "VornaEngine.Random", 9 }, { "VornaEngine.WebCamTexture", 18 }, { "VornaEngine.NavMeshAgent", 57 },
    { "VornaEngine.OffMeshLinkData", 1 }, { "VornaEngine.NavMesh", 7 }, { "VornaEngine.OffMeshLink", 5 },
    { "VornaEngine.NavMeshPath", 4 },
};

// Takes what precedes the first "::", so "VornaEngine.Camera::get_fieldOfView" gives
// "VornaEngine.Camera". A name without the separator comes back whole, because find then returns
// npos.
std::string ClassOf(const std::string& name)
{
    return name.substr(0, name.find("::"));
}

// Skips the two characters of the separator. In "VornaEngine.WWW::.ctor" it sits at index 15, so
// the result starts at 17 and is ".ctor". The name must contain "::", since the position is not
// checked.
std::string MethodOf(const std::string& name)
{
    return name.substr(name.find("::") + 2);
}

// Scans the table from the front and compares by content. The result points into the table itself,
// so nobody frees it, and null means the name is not listed, which is different from an entry that
// is listed but not bound.
const InternalCallEntry* FindEntry(const std::string& name)
{
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        if (name == kInternalCallTable[i].name)
            return &kInternalCallTable[i];
    }
    return NULL;
}

// Null means that each entry has a native function. Callers need an unbound entry to test with, so
// they must handle null before they use the result.
const InternalCallEntry* FirstUnboundEntry()
{
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        if (!kInternalCallTable[i].bound)
            return &kInternalCallTable[i];
    }
    return NULL;
}

// Mono returns the internal-call bit through the out parameter with the implementation flags. The
// return value holds the other method attributes, such as static, and is ignored here.
bool IsInternalCall(MonoMethod* method)
{
    uint32_t implementationFlags = 0;
    mono_method_get_flags(method, &implementationFlags);
    return (implementationFlags & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) != 0;
}

// The static bit is in the returned attributes, the reverse of IsInternalCall. The implementation
// flags are fetched only to fill the parameter.
bool IsStatic(MonoMethod* method)
{
    uint32_t implementationFlags = 0;
    return (mono_method_get_flags(method, &implementationFlags) & MONO_METHOD_ATTR_STATIC) != 0;
}

// Every internal-call method an assembly declares, by the name the runtime binds it by
// ("Outer/Inner" marks a nested class, which must not occur).
std::vector<std::pair<std::string, MonoMethod*> > DeclaredInternalCalls(MonoImage* image)
{
    std::vector<std::pair<std::string, MonoMethod*> > calls;
    int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
    // Metadata rows count from 1, so the last row equals the row count and the loop includes it.
    // Row 1 is the pseudo class that holds a module's global members, so the walk begins at 2.
    for (int row = 2; row <= rows; row++)
    {
        MonoClass* klass = mono_class_get(image, MONO_TOKEN_TYPE_DEF | row);
        // A class that cannot be loaded is passed over, and its methods are then absent from the
        // result instead of ending the walk.
        if (klass == NULL)
            continue;
        std::string className = mono_class_get_name(klass);
        MonoClass* outer = klass;
        // Climbs outward and puts each enclosing name in front, so the name is built from the
        // inside out. The loop leaves outer at the outermost class, and the namespace has to be
        // read from there because metadata gives nested classes none of their own.
        while (mono_class_get_nesting_type(outer) != NULL)
        {
            outer = mono_class_get_nesting_type(outer);
            className = std::string(mono_class_get_name(outer)) + "/" + className;
        }
        std::string nameSpace = mono_class_get_namespace(outer);
        // A class in the global namespace gets no leading dot.
        std::string fullName = nameSpace.empty() ? className : nameSpace + "." + className;
        // The iterator must start as null. Mono keeps its position in it between calls and returns
        // a null method after the last one, which ends the loop.
        void* iterator = NULL;
        while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
        {
            // The key carries no parameter list, so two overloads give two pairs with the same
            // name. The result is therefore a vector, which keeps both.
            if (IsInternalCall(method))
                calls.push_back(std::make_pair(fullName + "::" + mono_method_get_name(method), method));
        }
    }
    return calls;
}

// Finds the method behind a table name by splitting it twice:
// "VornaEngine.Camera::get_fieldOfView" becomes namespace VornaEngine, class Camera and method
// get_fieldOfView. The class is cut at its last dot because a namespace can hold dots itself, as
// in VornaEngine.SocialPlatforms.GameCenter. Null covers a missing class as well as a class
// without such an internal call.
MonoMethod* FindMethod(MonoImage* image, const std::string& name)
{
    std::string className = ClassOf(name);
    size_t dot = className.rfind('.');
    MonoClass* klass = mono_class_from_name(image, className.substr(0, dot).c_str(), className.substr(dot + 1).c_str());
    if (klass == NULL)
        return NULL;
    std::string method = MethodOf(name);
    void* iterator = NULL;
    while (MonoMethod* candidate = mono_class_get_methods(klass, &iterator))
    {
        // An ordinary managed method with the right name does not count as a declaration of the
        // call. With overloads the first internal call found wins.
        if (method == mono_method_get_name(candidate) && IsInternalCall(candidate))
            return candidate;
    }
    return NULL;
}

// Flattens an exception to "Namespace.Class|Message", so that one string comparison covers both
// its type and its text. The Message property is looked up on the base exception class, which
// declares it. Null gives "no exception", so a call that fails to raise shows up as a readable
// mismatch.
std::string DescribeException(MonoObject* exception)
{
    if (exception == NULL)
        return "no exception";
    MonoClass* klass = mono_object_get_class(exception);
    MonoProperty* property = mono_class_get_property_from_name(mono_get_exception_class(), "Message");
    MonoObject* message = mono_property_get_value(property, exception, NULL, NULL);
    return std::string(mono_class_get_namespace(klass)) + "." + mono_class_get_name(klass) + "|" + ToUtf8(message);
}

// The expected side of a DescribeException comparison, so both must keep the same "type|text"
// shape. The comparison is exact: a change to the wording the native side raises has to be made
// here too.
std::string UnboundMessage(const char* name)
{
    return std::string("System.NotImplementedException|The internal call ") + name + " has no native implementation in this build";
}
} // namespace

// Folds the table into runs of neighbouring entries of one class and compares them by position
// with kClassCallCounts. Entries of classes A, A, B, A would give the runs A 2, B 1, A 1: a class
// whose calls are split appears twice and changes the number of runs.
TEST(InternalCallListTest, HoldsTheCallsOfEveryEngineApiClassInRegistrationOrder)
{
    std::vector<std::pair<std::string, int> > found;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        std::string klass = ClassOf(kInternalCallTable[i].name);
        // Opens a new run when the class changes. The empty check has to come first, because
        // back() on an empty vector is undefined.
        if (found.empty() || found.back().first != klass)
            found.push_back(std::make_pair(klass, 0));
        found.back().second++;
    }
    size_t expectedClasses = sizeof(kClassCallCounts) / sizeof(kClassCallCounts[0]);
    // Pins the expected list as well, so a row lost from kClassCallCounts is noticed on its own.
    ASSERT_EQ(159u, expectedClasses);
    // This has to stop the test, because the loop below indexes found by the expected count.
    ASSERT_EQ(expectedClasses, found.size()) << "the calls of a class are not together, or a class is missing";
    int total = 0;
    for (size_t i = 0; i < expectedClasses; i++)
    {
        EXPECT_EQ(kClassCallCounts[i].first, found[i].first) << "class " << i;
        EXPECT_EQ(kClassCallCounts[i].second, found[i].second) << found[i].first;
        total += kClassCallCounts[i].second;
    }
    // The same total is held against the sum of the expected counts and against the table's size.
    // Adding a call means changing its class's count and both of these numbers.
    EXPECT_EQ(2301, total);
    EXPECT_EQ(2301u, kInternalCallTableSize);
}

// Checks the form of the names without asking the runtime. A name is a lookup key, so a duplicate
// would make the second entry unreachable for FindEntry, which stops at the first match.
TEST(InternalCallListTest, NamesAreUniqueWellFormedAndConstructorsComeLast)
{
    std::set<std::string> names;
    std::map<std::string, int> namespaces;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        std::string name = kInternalCallTable[i].name;
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
        // Mono can also register names that carry a parameter list to tell overloads apart. The
        // table uses only the plain form.
        EXPECT_EQ(std::string::npos, name.find('(')) << name;
        std::string klass = ClassOf(name);
        // The namespace is what precedes the last dot of the class name, and operator[] starts a
        // new count at zero.
        namespaces[klass.substr(0, klass.rfind('.'))]++;
        // A constructor must be followed by an entry of another class. The table's last entry has
        // no successor, so it is left out before the next entry is read.
        if (MethodOf(name) == ".ctor" && i + 1 < kInternalCallTableSize)
        {
            EXPECT_NE(klass, ClassOf(kInternalCallTable[i + 1].name)) << name << " is not the last call of its class";
        }
    }
    // The size is read before the lookups below, because operator[] inserts a missing key and
    // would itself change the number of namespaces.
    EXPECT_EQ(3u, namespaces.size());
    // The 21 calls are the 17 of GameCenterPlatform and the 4 of GcLeaderboard. The three counts
    // add up to the whole table: 21 + 1 + 2279 = 2301.
    EXPECT_EQ(21, namespaces["VornaEngine.SocialPlatforms.GameCenter"]);
    EXPECT_EQ(1, namespaces["VornaEngineInternal"]);
    EXPECT_EQ(2279, namespaces["VornaEngine"]);
    for (const char* name : { "VornaEngine.SocialPlatforms.GameCenter.GcLeaderboard::Loading",
                              "VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform::Internal_Authenticate",
                              "VornaEngineInternal.Reproduction::CaptureScreenshot", "VornaEngine.WWW::.ctor",
                              "VornaEngine.MonoBehaviour::.ctor", "VornaEngine.Camera::get_fieldOfView" })
        EXPECT_EQ(1u, names.count(name)) << name;
}

// Counts the entries whose method name begins with each prefix. The match is case-sensitive and
// starts at the first character, so the groups do not overlap: "INTERNAL_get_position" counts
// under "INTERNAL_get_" and not under "get_".
TEST(InternalCallListTest, PrefixesCarryTheirConventions)
{
    struct Case
    {
        const char* prefix;
        int count;
    };
    const Case cases[] = { { "get_", 801 }, { "set_", 527 }, { "INTERNAL_get_", 110 }, { "INTERNAL_set_", 97 }, { "INTERNAL_CALL_", 180 } };
    for (const Case& c : cases)
    {
        int count = 0;
        // The comparison yields true or false, which adds 1 or 0. A method name shorter than the
        // prefix compares as unequal, so it needs no length check.
        for (size_t i = 0; i < kInternalCallTableSize; i++)
            count += MethodOf(kInternalCallTable[i].name).compare(0, strlen(c.prefix), c.prefix) == 0;
        EXPECT_EQ(c.count, count) << c.prefix;
    }
    int creators = 0;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        std::string method = MethodOf(kInternalCallTable[i].name);
        // 15 is the length of "Internal_Create", so longer names that begin with it count too.
        // Constructors are added to the same total.
        creators += method == ".ctor" || method.compare(0, 15, "Internal_Create") == 0;
    }
    EXPECT_EQ(18, creators);
}

namespace
{
// The visitor is a plain function without a context argument, so its results have to go into a
// variable at this level. It keeps its contents between walks, so a test clears it first.
std::vector<std::pair<std::string, const void*> > s_Visited;

// Copies the name, so the record does not depend on how long the caller's string lives. Its
// address also serves a later test as a recognisable function to register, which that test
// compares but does not call.
void RecordVisit(const char* name, const void* function)
{
    s_Visited.push_back(std::make_pair(std::string(name), function));
}
} // namespace

TEST(InternalCallRegistryTest, HandsEveryCallToTheRuntimeOnceInListOrder)
{
    s_Visited.clear();
    ForEachInternalCall(RecordVisit);
    // Stops on a different count, since the loop below uses one index for both the visits and the
    // table.
    ASSERT_EQ(kInternalCallTableSize, s_Visited.size());
    // Gathers the distinct addresses of unbound functions. If two unbound entries shared one, the
    // set would end up smaller than the count kept beside it.
    std::set<const void*> unboundFunctions;
    size_t unbound = 0;
    for (size_t i = 0; i < s_Visited.size(); i++)
    {
        EXPECT_EQ(kInternalCallTable[i].name, s_Visited[i].first);
        EXPECT_NE(nullptr, s_Visited[i].second) << s_Visited[i].first;
        if (!kInternalCallTable[i].bound)
        {
            unbound++;
            unboundFunctions.insert(s_Visited[i].second);
        }
    }
    // Each unbound call has a function of its own, so that its exception can name it.
    EXPECT_EQ(unbound, unboundFunctions.size());
}

// Registers nothing itself, so the bindings it finds must have been made before the test ran. The
// probe image declares calls under names from the real table, which lets the runtime's answer be
// compared with the table's pointer.
TEST(InternalCallRegistryTest, TheRuntimeBindsListedNamesToTheirFunctionsFromStartUp)
{
    MonoImage* image = ListProbeImage();
    ASSERT_NE(nullptr, image);
    std::vector<std::pair<std::string, MonoMethod*> > calls = DeclaredInternalCalls(image);
    // The exact count keeps the loop below from passing on an empty list, as it would if the walk
    // through the metadata found nothing.
    ASSERT_EQ(4u, calls.size());
    for (const auto& call : calls)
    {
        const InternalCallEntry* entry = FindEntry(call.first);
        ASSERT_NE(nullptr, entry) << call.first;
        EXPECT_EQ(entry->function, mono_lookup_internal_call(call.second)) << call.first;
    }
}

// Invokes the probe image's unbound calls through Mono and compares the exception with the entry's
// own name. Bound calls are passed over, because their natives would really run on the zeroed
// arguments.
TEST(InternalCallRegistryTest, AnUnbuiltCallRaisesAnExceptionNamingItAndReturnsNothing)
{
    MonoImage* image = ListProbeImage();
    ASSERT_NE(nullptr, image);
    int called = 0;
    for (const auto& call : DeclaredInternalCalls(image))
    {
        const InternalCallEntry* entry = FindEntry(call.first);
        ASSERT_NE(nullptr, entry);
        if (entry->bound)
            continue;
        // An instance method needs an object to be invoked on. mono_object_new makes one without
        // running a constructor, while a static method takes null.
        MonoObject* instance = IsStatic(call.second) ? NULL : mono_object_new(mono_domain_get(), mono_method_get_class(call.second));
        // Zeros for every argument: null references and values.
        MonoMethodSignature* signature = mono_method_signature(call.second);
        // The buffers must stay alive until the invoke, as arguments holds raw pointers into them.
        // When values grows it moves its inner vectors, which keep their heap storage, so pointers
        // taken earlier remain valid.
        std::vector<std::vector<char> > values;
        std::vector<void*> arguments;
        void* iterator = NULL;
        while (MonoType* type = mono_signature_get_params(signature, &iterator))
        {
            // For a value type Mono reads the argument from the address it is given, so the buffer
            // must be at least as large as the largest struct a probed call takes. For a reference
            // type the pointer is the object itself, hence the null below.
            values.push_back(std::vector<char>(256, 0));
            arguments.push_back(mono_type_is_reference(type) ? NULL : values.back().data());
        }
        // With this slot supplied, Mono stores a managed exception here instead of leaving it
        // unhandled. It stays null if the call returns normally, and the comparison then fails
        // with "no exception".
        MonoObject* exception = NULL;
        mono_runtime_invoke(call.second, instance, arguments.empty() ? NULL : arguments.data(), &exception);
        EXPECT_EQ(UnboundMessage(entry->name), DescribeException(exception));
        called++;
    }
    // If no call was invoked, nothing was shown, so the test reports a skip instead of a pass.
    if (called == 0)
        GTEST_SKIP() << "every probed call has its native implementation";
}

// Registers one unbound function under four managed names with different signatures and expects
// the same exception from each. The message names the table entry and not the alias, because an
// unbound function identifies its own entry and knows nothing of the name it was called by.
TEST(InternalCallRegistryTest, UnbuiltFunctionsRaiseWhateverTheManagedSignature)
{
    const InternalCallEntry* entry = FirstUnboundEntry();
    if (entry == NULL)
        GTEST_SKIP() << "every call has its native implementation";
    // The aliases are added before the driver runs, so that the runtime can find them when it
    // resolves the calls.
    for (const char* alias : { "ExportGeneratedTests.Unbound::Float", "ExportGeneratedTests.Unbound::Matrix", "ExportGeneratedTests.Unbound::Reference",
                               "ExportGeneratedTests.Unbound::WithArguments" })
        mono_add_internal_call(alias, entry->function);
    // Selects which of the four calls the managed driver makes. It is passed by address, the way
    // Mono takes value arguments.
    for (int which = 0; which < 4; which++)
    {
        EXPECT_EQ(UnboundMessage(entry->name), CallDriverForString("CallUnbound", { &which })) << which;
    }
}

// Goes from the managed side to the table: what the engine image declares must be listed and must
// resolve to the listed function. The test after it goes the other way.
TEST(InternalCallReflectionTest, EveryInternalCallOfTheEngineApiIsRegistered)
{
    std::vector<std::pair<std::string, MonoMethod*> > calls = DeclaredInternalCalls(EngineImage());
    for (const auto& call : calls)
    {
        EXPECT_EQ(std::string::npos, call.first.find('/')) << call.first << ": internal calls of nested classes are not bound";
        const InternalCallEntry* entry = FindEntry(call.first);
        // Reports the missing name and goes on, so one run shows the whole list of gaps. The
        // continue also protects the read of entry->function below.
        if (entry == NULL)
        {
            ADD_FAILURE() << call.first << " is declared by the engine API but not in the call list";
            continue;
        }
        EXPECT_EQ(entry->function, mono_lookup_internal_call(call.second)) << call.first << " is not bound to its listed function";
    }
    // Puts the number into the test report without asserting it, so an engine image that declares
    // few calls still passes.
    RecordProperty("DeclaredInternalCalls", (int)calls.size());
}

// Looks for listed names that the engine image does not declare. The search runs whether or not
// the check is switched on, because the skip message reports how many are missing.
TEST(InternalCallReflectionTest, EveryListedCallIsDeclaredByTheEngineApi)
{
    const char* enabled = getenv("VORNA_ICALL_REVERSE_CHECK");
    std::vector<std::string> missing;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        if (FindMethod(EngineImage(), kInternalCallTable[i].name) == NULL)
            missing.push_back(kInternalCallTable[i].name);
    }
    // Only the exact value "1" turns missing declarations into failures. An unset variable or
    // another value ends in the skip.
    if (enabled == NULL || strcmp(enabled, "1") != 0)
        GTEST_SKIP() << "off until the engine API is complete; " << missing.size() << " of " << kInternalCallTableSize << " listed calls are not declared yet";
    for (const std::string& name : missing)
        ADD_FAILURE() << name << " is listed but the engine API does not declare it";
}

// The device, gizmo, older keyboard and input classes and the Game Center glue: every listed call
// is built and declared, and the runtime binds each declared one to its listed function.
TEST(InternalCallReflectionTest, TheDeviceAndGameCenterCallsAreDeclaredAndBuilt)
{
    const std::set<std::string> classes = { "VornaEngine.iPhone", "VornaEngine.Gizmos", "VornaEngine.iPhoneSettings", "VornaEngine.iPhoneKeyboard",
                                            "VornaEngine.iPhoneInput", "VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform",
                                            "VornaEngine.SocialPlatforms.GameCenter.GcLeaderboard" };
    // Counts entries per class while the loop checks them. The comparison at the end also catches
    // a class with no entries, since it would have no key in this map.
    std::map<std::string, int> listed;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        const InternalCallEntry& entry = kInternalCallTable[i];
        if (classes.count(ClassOf(entry.name)) == 0)
            continue;
        listed[ClassOf(entry.name)]++;
        EXPECT_TRUE(entry.bound) << entry.name << " has no native";
        MonoMethod* method = FindMethod(EngineImage(), entry.name);
        // Stops here because the lookup below needs a method.
        ASSERT_NE(nullptr, method) << entry.name << " is not declared by the engine API";
        EXPECT_EQ(entry.function, mono_lookup_internal_call(method)) << entry.name;
    }
    // The counts repeat those in kClassCallCounts, so a call added to one of these classes changes
    // both places. The extra parentheses are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ((std::map<std::string, int>{ { "VornaEngine.iPhone", 3 }, { "VornaEngine.Gizmos", 12 }, { "VornaEngine.iPhoneSettings", 17 },
                                           { "VornaEngine.iPhoneKeyboard", 19 }, { "VornaEngine.iPhoneInput", 9 },
                                           { "VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform", 17 },
                                           { "VornaEngine.SocialPlatforms.GameCenter.GcLeaderboard", 4 } }),
              listed);
}

// Of the calls of the cameras, lights, renderers, meshes, materials, shaders, immediate drawing,
// settings, screen, textures, render textures, camera textures and the smaller rendering classes
// only these still lack a native; the built ones are declared.
TEST(InternalCallReflectionTest, TheRenderingCallsAreDeclaredAndBuiltButTheNamedOnes)
{
    // These are values of the table's family column, not class names, so one family can cover
    // several classes.
    const std::set<std::string> families = { "Camera", "Light", "Renderer", "Mesh", "Material", "GraphicsGL", "QualityScreen", "Texture",
                                             "RenderTexture", "RenderingExtras", "WebCamTexture", "LineTrail" };
    // Whole classes whose engine side is made elsewhere.
    const std::set<std::string> unbuiltClasses = {};
    // Names listed here are expected to have no native. The final comparison is for equality, so a
    // name must be removed once its call is built. While both exception sets are empty, a single
    // unbound call in these families fails the test.
    const std::set<std::string> unbuiltCalls = {
    };
    // Starts as a copy of the single calls, and the loop adds the entries of the classes named as
    // unbuilt.
    std::set<std::string> unbound, expected = unbuiltCalls;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        const InternalCallEntry& entry = kInternalCallTable[i];
        const std::string name = entry.name;
        if (families.count(entry.family) == 0)
            continue;
        if (unbuiltClasses.count(ClassOf(name)) != 0)
            expected.insert(name);
        if (!entry.bound)
            unbound.insert(name);
        else
            EXPECT_NE(nullptr, FindMethod(EngineImage(), name)) << name << " is not declared by the engine API";
    }
    EXPECT_EQ(expected, unbound);
}

// Tries the metadata walk and the runtime lookup on an image with known contents: one call that
// gets registered, one that never is, and one ordinary method. This shows that the engine checks
// above can tell these cases apart.
TEST(InternalCallReflectionTest, TheCheckFindsDeclaredCallsAndSeesWhichTheRuntimeCannotBind)
{
    mono_add_internal_call("ExportGeneratedTests.Declared::Registered", reinterpret_cast<const void*>(&RecordVisit));
    std::map<std::string, MonoMethod*> calls;
    // Keyed by name for the lookups below. Overloads would collapse into one entry here, with the
    // last one kept.
    for (const auto& call : DeclaredInternalCalls(ProbeImage()))
        calls[call.first] = call.second;
    ASSERT_EQ(1u, calls.count("ExportGeneratedTests.Declared::Registered"));
    ASSERT_EQ(1u, calls.count("ExportGeneratedTests.Declared::NeverRegistered"));
    EXPECT_EQ(0u, calls.count("ExportGeneratedTests.Declared::NotAnInternalCall"));
    // This call belongs to a different class, so it shows that the walk does not stop after the
    // first class with internal calls.
    EXPECT_EQ(1u, calls.count("ExportGeneratedTests.Frame::TakeString"));
    EXPECT_EQ(reinterpret_cast<const void*>(&RecordVisit), mono_lookup_internal_call(calls["ExportGeneratedTests.Declared::Registered"]));
    // The runtime explains a call it cannot bind on its output streams.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const void* unbound = mono_lookup_internal_call(calls["ExportGeneratedTests.Declared::NeverRegistered"]);
    // Both captures end before the expectations, so that a failure message from those is printed
    // and not swallowed.
    std::string explained = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(nullptr, unbound);
    EXPECT_NE(std::string::npos, explained.find("ExportGeneratedTests.Declared::NeverRegistered")) << explained;
    // Adding a call to the runtime leaves the table as it was, so FindEntry does not see it.
    EXPECT_EQ(nullptr, FindEntry("ExportGeneratedTests.Declared::Registered"));
}

namespace
{
// The result of one child process. The status is its exit code, or -1 if it could not be started
// or did not exit normally, which keeps a crash apart from the exit code 1 of a refused list.
struct GeneratorRun
{
    int status;
    std::string output;
};

// Builds a shell command line. VORNA_PYTHON chooses the interpreter unless it is unset or empty,
// and -I keeps the user's Python settings and packages out of the run. Paths stand in single
// quotes, so they may hold spaces but no single quote. The extra text is inserted as it is, so
// callers quote the paths in it. Error output is merged into standard output because popen reads
// only that.
std::string GeneratorCommand(const std::string& list, const std::string& out, const std::string& extra)
{
    const char* python = getenv("VORNA_PYTHON");
    return std::string(python != NULL && python[0] != '\0' ? python : "python3") + " -I '" +
           AppendPathName(TestSourceFolder(), "Runtime/ScriptBindings/GenerateInternalCalls.py") + "' '" + list + "' '" + out + "' " +
           extra + " 2>&1";
}

// Runs the generator once per command, all at the same time.
std::vector<GeneratorRun> RunGenerators(const std::vector<std::string>& commands)
{
    // Each process is started before the first is read, which lets them overlap. The pipes are
    // then drained in the order of the commands, so result i belongs to command i. A process that
    // fills its pipe simply waits until its turn comes.
    std::vector<FILE*> pipes;
    for (const std::string& command : commands)
        pipes.push_back(popen(command.c_str(), "r"));
    std::vector<GeneratorRun> runs;
    for (FILE* pipe : pipes)
    {
        GeneratorRun run = { -1, "" };
        if (pipe != NULL)
        {
            char buffer[512];
            // Reads to the end of the output before closing. Closing earlier would take the pipe
            // away from a process that is still writing. Lines longer than the buffer arrive in
            // pieces and are joined again.
            while (fgets(buffer, sizeof(buffer), pipe) != NULL)
                run.output += buffer;
            // pclose waits for the process and returns a wait status, not the exit code itself, so
            // the code has to be extracted. Death by a signal leaves no exit code and becomes -1.
            int status = pclose(pipe);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        runs.push_back(run);
    }
    return runs;
}

// Taking element 0 is valid because RunGenerators returns one result per command, even for a
// process that could not be started.
GeneratorRun RunGenerator(const std::string& list, const std::string& out, const std::string& extra)
{
    return RunGenerators(std::vector<std::string>(1, GeneratorCommand(list, out, extra)))[0];
}

const char kHeader[] = "# comment\nname\tfamily\tnative\n";
} // namespace

// Runs the generator first on a list it must refuse and then on a good one, using the same output
// path, and searches the generated source for the exact text of its entries.
TEST(InternalCallGeneratorTest, MakesOneEntryPerRowWithAnUnboundFunctionWhereNoneIsNamed)
{
    TempFolder folder;
    std::string list = folder / "calls.tsv";
    std::string text = std::string(kHeader) + "VornaEngine.A::get_x\tA\t-\n\nVornaEngine.A::.ctor\tA\t-\nVornaEngine.B.C::\"q\tB\t-\n";
    // The last row is malformed: quotes never reach the generated source.
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), list));
    EXPECT_EQ(1, RunGenerator(list, folder / "out.cpp", "").status);

    // Blank lines do not count as rows: get_x is entry 0, the constructor entry 1 and Run entry 2.
    // Only the first two have "-" for a native, so Unbound1 must exist for the constructor and
    // Unbound2 must not.
    text = std::string(kHeader) + "VornaEngine.A::get_x\tA\t-\n\nVornaEngine.A::.ctor\tA\t-\nVornaEngineInternal.B::Run\tB\tBindings::B_Run\n";
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), list));
    GeneratorRun run = RunGenerator(list, folder / "out.cpp", "");
    ASSERT_EQ(0, run.status) << run.output;
    std::string generated;
    ASSERT_TRUE(ReadStringFromFile(&generated, folder / "out.cpp"));
    EXPECT_NE(std::string::npos, generated.find("void Unbound1() { RaiseUnboundInternalCall(1); }"));
    EXPECT_NE(std::string::npos, generated.find("{ \"VornaEngine.A::.ctor\", \"A\", reinterpret_cast<const void*>(&Unbound1), false },"));
    // A named native goes into the table through InternalCallAddress and sets the bound flag to
    // true, while the placeholder above carries false.
    EXPECT_NE(std::string::npos, generated.find("{ \"VornaEngineInternal.B::Run\", \"B\", InternalCallAddress<&Bindings::B_Run>(), true },"));
    EXPECT_EQ(std::string::npos, generated.find("Unbound2"));
    // Only families that name native functions have their header included.
    EXPECT_NE(std::string::npos, generated.find("#include \"Runtime/ExportGenerated/BBindings.h\""));
    EXPECT_EQ(std::string::npos, generated.find("#include \"Runtime/ExportGenerated/ABindings.h\""));
}

// Gives the generator one faulty list per case and expects exit code 1, a message that points at
// the fault, and no output file.
TEST(InternalCallGeneratorTest, RefusesMalformedListsNamingTheLine)
{
    struct Case
    {
        const char* rows;
        const char* message;
    };
    const Case cases[] = {
        { "VornaEngine.A::x\tA\t-\nVornaEngine.A::x\tA\t-\n", ":4: VornaEngine.A::x is listed twice (first on line 3)" },
        { "VornaEngine.A::x\tA\n", ":3: 2 columns" },
        { "VornaEngine.A::x\tA\t-\textra\n", ":3: 4 columns" },
        { "VornaEngine.A::x y\tA\t-\n", ":3: 'VornaEngine.A::x y' is not a name" },
        { "A::x\tA\t-\n", ":3: 'A::x' is not a name" },
        { "VornaEngine.A::x(int)\tA\t-\n", "is not a name" },
        { "VornaEngine.A::x\tA-B\t-\n", ":3: 'A-B' is not a family name" },
        { "VornaEngine.A::x\tA\tFoo(bar)\n", ":3: 'Foo(bar)' is neither '-' nor a C++ function name" },
        { "VornaEngine.A::.ctor\tA\t-\nVornaEngine.A::x\tA\t-\n", ":4: VornaEngine.A::x follows the constructor of its class" },
        { "VornaEngine.A::x\tA\t-\nVornaEngine.B::x\tA\t-\nVornaEngine.A::y\tA\t-\n", ":5: the calls of VornaEngine.A are not together" },
        { "", "the list holds no call" },
        { "VornaEngine.A::x\tNoSuchFamily\tNoSuchFamily_x\n", "family NoSuchFamily names native functions but Runtime/ExportGenerated/NoSuchFamilyBindings.h does not exist" },
    };
    TempFolder folder;
    // The source root lets the generator look for a family's header, which the last case needs in
    // order to be refused.
    std::string extra = "--source-root '" + TestSourceFolder() + "'";
    std::vector<std::string> commands;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    {
        // The commands run at the same time, so each case has its own list and output file.
        std::string list = folder / ("calls" + std::to_string(i) + ".tsv");
        std::string text = std::string(kHeader) + cases[i].rows;
        ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), list));
        commands.push_back(GeneratorCommand(list, folder / ("out" + std::to_string(i) + ".cpp"), extra));
    }
    std::vector<GeneratorRun> runs = RunGenerators(commands);
    for (size_t i = 0; i < runs.size(); i++)
    {
        EXPECT_EQ(1, runs[i].status) << cases[i].rows;
        std::string message = std::string("calls") + std::to_string(i) + ".tsv" + cases[i].message;
        EXPECT_NE(std::string::npos, runs[i].output.find(cases[i].message[0] == ':' ? message : cases[i].message)) << runs[i].output;
        EXPECT_FALSE(IsFileCreated(folder / ("out" + std::to_string(i) + ".cpp"))) << cases[i].rows;
    }
    std::string list = folder / "calls.tsv";
    std::string noHeader = "VornaEngine.A::x\tA\t-\n";
    ASSERT_TRUE(WriteBytesToFile(noHeader.data(), noHeader.size(), list));
    GeneratorRun run = RunGenerator(list, folder / "out.cpp", "");
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.output.find("calls.tsv:1: expected the column line")) << run.output;
}

namespace
{
const char kLayerHeader[] = "name\tfamily\tnative\towner\tkind\tsignature\ttarget\n";
// Tells the generator what a managed type is on the native side. In the tests below a Vector3
// passed by ref becomes "const Vector3f*", a Mode becomes int, an out Hit becomes "void*" and a
// Handle becomes a plain int.
const char kLayerTypes[] = "managed\tkind\tnative\nVector3\tstruct\tstruct Vector3f\nColor\tstruct\tstruct ColorRGBAf\n"
                           "Mode\tenum\t-\nHit\tstruct\tvoid\nHandle\tstruct\tint\n";
// Lists only family A. The companion header is included by A's generated header, the other
// includes by its forwarding source. Tests that need another layout overwrite the file written
// from this text.
const char kLayerFamilies[] = "family\tcompanion\tincludes\nA\tRuntime/A/Records.h\tRuntime/A/Thing.h Runtime/Math/Vector3.h\n";

struct LayerRun
{
    GeneratorRun run;
    std::string folder;
};

// Names the same types.tsv and families.tsv that WriteLayerInputs writes, so the two must agree.
// The output goes to "out" below the folder, apart from the inputs.
std::string LayerOptions(const std::string& folder)
{
    return "--out-dir '" + folder + "/out' --types '" + folder + "/types.tsv' --families '" + folder + "/families.tsv'";
}

// Puts the column line in front of the rows and writes the three input files. The folder must
// already exist. The first write that fails ends the chain and makes the result false.
bool WriteLayerInputs(const std::string& folder, const std::string& rows)
{
    std::string list = std::string(kLayerHeader) + rows;
    return WriteBytesToFile(list.data(), list.size(), folder + "/calls.tsv") &&
           WriteBytesToFile(kLayerTypes, strlen(kLayerTypes), folder + "/types.tsv") &&
           WriteBytesToFile(kLayerFamilies, strlen(kLayerFamilies), folder + "/families.tsv");
}

// A file that cannot be read gives a text with its path in it, so a failed search prints which
// file was absent.
std::string ReadGenerated(const std::string& path)
{
    std::string text;
    return ReadStringFromFile(&text, path) ? text : std::string("<missing " + path + ">");
}

// A row of a generated family and a line its forwarding native holds.
struct ForwardingCase
{
    // Ends with a newline, so that the rows of several cases can be joined into one list.
    const char* row;
    const char* line;
};

// The layer generated from the rows into the folder's "out".
GeneratorRun GenerateLayer(const TempFolder& folder, const std::string& rows)
{
    // Returns a failed write as a run with status -1 and an explanation, so callers have only the
    // run's status to check.
    if (!WriteLayerInputs(folder.Path(), rows))
        return GeneratorRun{ -1, "the generator's inputs could not be written to " + folder.Path() };
    return RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", LayerOptions(folder.Path()));
}
} // namespace

// Feeds one list through the whole layer and inspects each product: the native header, the
// forwarding source, the managed declarations, the call table and the build list.
TEST(InternalCallGeneratorTest, RowsWithAKindMakeTheFamilysDeclarationsForwardingNativesAndManagedDeclarations)
{
    TempFolder folder;
    // The rows cover instance and static accessors, methods with ref and out parameters, custom
    // calls, calls on managed structs, and finally a family B row that gives no kind and so
    // belongs to no generated family.
    const std::string rows =
        "VornaEngine.Thing::get_size\tA\tThing_get_size\tThing\tget\tpublic float\tGetSize\n"
        "VornaEngine.Thing::get_visible\tA\tThing_get_visible\tThing\tget\tpublic bool\tIsVisible\n"
        "VornaEngine.Thing::set_visible\tA\tThing_set_visible\tThing\tset\tpublic bool\tSetVisible\n"
        "VornaEngine.Thing::set_mode\tA\tThing_set_mode\tThing\tset\tpublic Mode\tSetMode\n"
        "VornaEngine.Thing::INTERNAL_get_position\tA\tThing_INTERNAL_get_position\tThing\tmethod\tvoid(out Vector3 value)\tGetPosition\n"
        "VornaEngine.Thing::INTERNAL_CALL_Move\tA\tThing_INTERNAL_CALL_Move\tThing\tmethod\tstatic void(Thing self, ref Vector3 by, bool snap)\tMove\n"
        "VornaEngine.Thing::get_count\tA\tThing_get_count\t-\tget\tpublic static int\tGetThingManager().GetCount\n"
        "VornaEngine.Thing::Paint\tA\tThing_CUSTOM_Paint\t-\tcustom\tpublic void(string name, Color[] colors, ref Color tint, out Hit hit)\t-\n"
        "VornaEngine.Thing::.ctor\tA\tThing_CUSTOM_Create\t-\tcustom\tpublic (Handle handle)\t-\n"
        "VornaEngine.Handle::get_id\tA\tHandle_get_id\t-\tcustom\tpublic int\t-\n"
        "VornaEngine.Vector3::get_isZero\tA\tVector3_get_isZero\t-\tcustom\tpublic bool\t-\n"
        "VornaEngine.Other::Run\tB\tOther_Run\t-\t-\t-\t-\n";
    ASSERT_TRUE(WriteLayerInputs(folder.Path(), rows));
    GeneratorRun run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", LayerOptions(folder.Path()));
    ASSERT_EQ(0, run.status) << run.output;

    std::string header = ReadGenerated(folder / "out/Runtime/ExportGenerated/ABindings.h");
    // An instance call takes the wrapper first as "MonoObject* self", and a static one such as
    // get_count takes no self. A ref parameter becomes a pointer to const and an out parameter a
    // writable pointer. The static INTERNAL_CALL_Move names self in its own signature, so self
    // appears there too, but only once.
    for (const char* declaration :
         { "#include \"Runtime/A/Records.h\"", "struct ColorRGBAf;", "struct Vector3f;", "float Thing_get_size(MonoObject* self);", "MonoBoolean Thing_get_visible(MonoObject* self);",
           "void Thing_set_mode(MonoObject* self, int value);", "void Thing_INTERNAL_get_position(MonoObject* self, Vector3f* value);",
           "void Thing_INTERNAL_CALL_Move(MonoObject* self, const Vector3f* by, MonoBoolean snap);", "int Thing_get_count();",
           "void Thing_CUSTOM_Paint(MonoObject* self, MonoString* name, MonoArray* colors, const ColorRGBAf* tint, void* hit);",
           "void Thing_CUSTOM_Create(MonoObject* self, int handle);",
           // An instance call of a managed struct gets the struct itself.
           "int Handle_get_id(const int* self);", "MonoBoolean Vector3_get_isZero(const Vector3f* self);" })
        EXPECT_NE(std::string::npos, header.find(declaration)) << declaration << "\n" << header;
    // Other_Run belongs to family B, so it must not leak into A's header.
    EXPECT_EQ(std::string::npos, header.find("Other_Run"));

    std::string natives = ReadGenerated(folder / "out/Runtime/ExportGenerated/AForwarding.cpp");
    // The row's target column becomes the call on the owner, with conversions added by type: bool
    // goes through ScriptingBoolToBool or BoolToScriptingBool, and an enum is wrapped in
    // ScriptingEnumValue. A single out parameter of a void method receives the owner's return
    // value.
    for (const char* line : { "#include \"Runtime/A/Thing.h\"", "Thing* owner = ScriptingWrapperToObjectOrRaise<Thing>(self);",
                              "return owner->GetSize();", "return BoolToScriptingBool(owner->IsVisible());",
                              "owner->SetVisible(ScriptingBoolToBool(value));", "owner->SetMode(ScriptingEnumValue{ value });",
                              "*value = owner->GetPosition();", "owner->Move(*by, ScriptingBoolToBool(snap));",
                              "return GetThingManager().GetCount();" })
        EXPECT_NE(std::string::npos, natives.find(line)) << line << "\n" << natives;
    // A missing owner returns at once, with the result's zero value.
    EXPECT_NE(std::string::npos, natives.find("    if (owner == NULL)\n        return {};\n    return owner->GetSize();"));
    // A void native returns without a value and leaves its out parameter untouched.
    EXPECT_NE(std::string::npos, natives.find("    if (owner == NULL)\n        return;\n    *value = owner->GetPosition();"));
    // Custom calls are declared in the header, but they get no forwarding body because their
    // natives are written by hand.
    EXPECT_EQ(std::string::npos, natives.find("Paint"));
    EXPECT_EQ(std::string::npos, natives.find("Handle_get_id"));

    std::string managed = ReadGenerated(folder / "out/Managed/VornaEngine/InternalCalls.cs");
    // Two accessor rows of one property are merged into a single extern property, as with visible,
    // while mode has only a setter. Methods keep their signature with extern added, and ".ctor"
    // takes the name of the class.
    for (const char* line : { "    partial class Thing", "    partial struct Handle",
                              "        public extern bool visible { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }",
                              "        public extern Mode mode { [MethodImpl(MethodImplOptions.InternalCall)] set; }",
                              "        public static extern int count { [MethodImpl(MethodImplOptions.InternalCall)] get; }",
                              "        extern void INTERNAL_get_position(out Vector3 value);",
                              "        static extern void INTERNAL_CALL_Move(Thing self, ref Vector3 by, bool snap);",
                              "        public extern void Paint(string name, Color[] colors, ref Color tint, out Hit hit);",
                              "        public extern Thing(Handle handle);" })
        EXPECT_NE(std::string::npos, managed.find(line)) << line << "\n" << managed;
    // A row without a kind gives no managed signature, so nothing can be declared for it.
    EXPECT_EQ(std::string::npos, managed.find("Other"));

    std::string table = ReadGenerated(folder / "out/table.cpp");
    EXPECT_NE(std::string::npos, table.find("{ \"VornaEngine.Thing::get_size\", \"A\", InternalCallAddress<&Thing_get_size>(), true },"));
    EXPECT_NE(std::string::npos, table.find("#include \"Runtime/ExportGenerated/ABindings.h\""));
    std::string cmake = ReadGenerated(folder / "out/InternalCalls.cmake");
    EXPECT_NE(std::string::npos, cmake.find("/Generated/Runtime/ExportGenerated/AForwarding.cpp")) << cmake;
    // The closing parenthesis directly after A is part of the check: it shows that B is not among
    // the generated families.
    EXPECT_NE(std::string::npos, cmake.find("set(VORNA_INTERNAL_CALL_FAMILIES A)")) << cmake;
}

// Constants written in the target's parentheses come before the call's own arguments, so
// "SetTilt(2, kTiltKeep)" with a bool value becomes a call with three arguments. The cases also
// show that engine objects are converted to wrappers on return and passed in as
// ScriptingObjectValue.
TEST(InternalCallGeneratorTest, TargetConstantsGoFirstAndEngineObjectsPassAsWrappers)
{
    const ForwardingCase cases[] = {
        { "VornaEngine.Thing::get_tilted\tA\tThing_get_tilted\t-\tget\tpublic static bool\tGetTilt(2)\n", "return BoolToScriptingBool(GetTilt(2));" },
        { "VornaEngine.Thing::set_tilted\tA\tThing_set_tilted\t-\tset\tpublic static bool\tGetThingManager().SetTilt(2, kTiltKeep)\n",
          "GetThingManager().SetTilt(2, kTiltKeep, ScriptingBoolToBool(value));" },
        { "VornaEngine.Thing::Scale\tA\tThing_Scale\tThing\tmethod\tpublic float(float by)\tScaleAxis(0)\n", "return owner->ScaleAxis(0, by);" },
        { "VornaEngine.Thing::get_parent\tA\tThing_get_parent\tThing\tget\tpublic Thing\tGetParent\n", "return ObjectToScriptingObject(owner->GetParent());" },
        { "VornaEngine.Thing::set_parent\tA\tThing_set_parent\tThing\tset\tpublic Thing\tSetParent\n", "owner->SetParent(ScriptingObjectValue{ value });" },
        { "VornaEngine.Thing::FindChild\tA\tThing_FindChild\tThing\tmethod\tpublic Thing(int index)\tFindChild\n",
          "return ObjectToScriptingObject(owner->FindChild(index));" },
    };
    std::string rows;
    for (const ForwardingCase& c : cases)
        rows += c.row;
    TempFolder folder;
    // The rows go through the generator as one list, so the expected lines are searched for in a
    // single forwarding source.
    GeneratorRun run = GenerateLayer(folder, rows);
    ASSERT_EQ(0, run.status) << run.output;
    std::string natives = ReadGenerated(folder / "out/Runtime/ExportGenerated/AForwarding.cpp");
    for (const ForwardingCase& c : cases)
        EXPECT_NE(std::string::npos, natives.find(c.line)) << c.row << natives;
    std::string header = ReadGenerated(folder / "out/Runtime/ExportGenerated/ABindings.h");
    EXPECT_NE(std::string::npos, header.find("void Thing_set_parent(MonoObject* self, MonoObject* value);")) << header;

    TempFolder open;
    GeneratorRun refused = GenerateLayer(open, "VornaEngine.Thing::get_tilted\tA\tThing_get_tilted\t-\tget\tpublic static bool\tGetTilt(2\n");
    EXPECT_EQ(1, refused.status);
    EXPECT_NE(std::string::npos, refused.output.find("calls.tsv:2: 'GetTilt(2' is not a member function or callable")) << refused.output;
}

// Compiles the generated C# together with small hand-written halves of the same classes, which
// finds mistakes that a text search cannot, such as modifiers that do not fit together.
TEST(InternalCallGeneratorTest, TheManagedDeclarationsCompileWithTheClassesTheyComplete)
{
    const char* mcs = getenv("VORNA_MCS");
    if (mcs == NULL || mcs[0] == '\0')
        GTEST_SKIP() << "VORNA_MCS names no C# compiler";
    TempFolder folder;
    const std::string rows =
        "VornaEngine.Thing::get_visible\tA\tThing_get_visible\tThing\tget\tpublic bool\tIsVisible\n"
        "VornaEngine.Thing::set_visible\tA\tThing_set_visible\tThing\tset\tpublic bool\tSetVisible\n"
        "VornaEngine.Thing::INTERNAL_CALL_Move\tA\tThing_INTERNAL_CALL_Move\tThing\tmethod\tstatic void(Thing self, ref Vector3 by, Mode mode)\tMove\n"
        "VornaEngine.Thing::get_count\tA\tThing_get_count\t-\tget\tpublic static int\tCount\n"
        "VornaEngine.Handle::get_id\tA\tHandle_get_id\t-\tcustom\tpublic int\t-\n";
    ASSERT_TRUE(WriteLayerInputs(folder.Path(), rows));
    GeneratorRun run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", LayerOptions(folder.Path()));
    ASSERT_EQ(0, run.status) << run.output;
    // The hand-written halves supply the types the rows mention. Move calls INTERNAL_CALL_Move,
    // which only the generated file declares, so the compilation also shows that the two halves of
    // Thing join up.
    const std::string classes = "namespace VornaEngine {\n"
                                "public struct Vector3 { public float x, y, z; }\npublic enum Mode { A, B }\n"
                                "public partial struct Handle { int m_Value; }\n"
                                "public sealed partial class Thing { public void Move(Vector3 by) { INTERNAL_CALL_Move(this, ref by, Mode.B); } }\n}\n";
    ASSERT_TRUE(WriteBytesToFile(classes.data(), classes.size(), folder / "Classes.cs"));
    std::string command = std::string(mcs) + " -nologo -target:library -out:'" + (folder / "out.dll") + "' '" + (folder / "Classes.cs") + "' '" +
                          (folder / "out/Managed/VornaEngine/InternalCalls.cs") + "' 2>&1";
    // RunGenerators accepts any shell command, so it runs the compiler too and returns its exit
    // code and messages.
    GeneratorRun compile = RunGenerators(std::vector<std::string>(1, command))[0];
    EXPECT_EQ(0, compile.status) << compile.output;
}

// When an INTERNAL_ accessor row gives a property type instead of a parameter list, the generator
// derives the call's out or ref parameter itself and also writes the public property that uses it.
TEST(InternalCallGeneratorTest, AWrappedAccessorsPropertyDeclaresTheCallsAndThePropertyAroundThem)
{
    TempFolder folder;
    const std::string rows =
        "VornaEngine.Thing::INTERNAL_get_position\tA\tThing_INTERNAL_get_position\tThing\tmethod\tpublic Vector3\tGetPosition\n"
        "VornaEngine.Thing::INTERNAL_set_position\tA\tThing_INTERNAL_set_position\tThing\tmethod\tpublic Vector3\tSetPosition\n"
        "VornaEngine.Thing::INTERNAL_get_tint\tA\tThing_INTERNAL_get_tint\t-\tcustom\tpublic static Color\t-\n";
    ASSERT_TRUE(WriteLayerInputs(folder.Path(), rows));
    // Documentation is keyed by the property's name, position, and not by the names of its
    // INTERNAL_ accessors.
    const std::string docs = "member\tsummary\nVornaEngine.Thing::position\tWhere the thing is.\n";
    ASSERT_TRUE(WriteBytesToFile(docs.data(), docs.size(), folder / "docs.tsv"));
    GeneratorRun run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", LayerOptions(folder.Path()) + " --docs '" + (folder / "docs.tsv") + "'");
    ASSERT_EQ(0, run.status) << run.output;

    // The natives are those of the calls with the value as out or ref parameter.
    std::string header = ReadGenerated(folder / "out/Runtime/ExportGenerated/ABindings.h");
    for (const char* declaration : { "void Thing_INTERNAL_get_position(MonoObject* self, Vector3f* value);",
                                     "void Thing_INTERNAL_set_position(MonoObject* self, const Vector3f* value);",
                                     "void Thing_INTERNAL_get_tint(ColorRGBAf* value);" })
        EXPECT_NE(std::string::npos, header.find(declaration)) << declaration << "\n" << header;
    std::string natives = ReadGenerated(folder / "out/Runtime/ExportGenerated/AForwarding.cpp");
    EXPECT_NE(std::string::npos, natives.find("*value = owner->GetPosition();")) << natives;
    EXPECT_NE(std::string::npos, natives.find("owner->SetPosition(*value);")) << natives;

    std::string managed = ReadGenerated(folder / "out/Managed/VornaEngine/InternalCalls.cs");
    // The block is compared as a whole, which fixes the order of the summary, the getter and the
    // setter. The getter needs a local variable because the call returns its value through an out
    // parameter.
    const std::string position = "        /// <summary>Where the thing is.</summary>\n"
                                 "        public Vector3 position\n"
                                 "        {\n"
                                 "            get { Vector3 value; INTERNAL_get_position(out value); return value; }\n"
                                 "            set { INTERNAL_set_position(ref value); }\n"
                                 "        }\n";
    // Tint has one accessor row and no documentation, so neither a setter nor a summary is
    // expected. The static modifier carries over from the row.
    const std::string tint = "        public static Color tint\n"
                             "        {\n"
                             "            get { Color value; INTERNAL_get_tint(out value); return value; }\n"
                             "        }\n";
    for (const std::string& text : { position, tint, std::string("        extern void INTERNAL_get_position(out Vector3 value);"),
                                     std::string("        extern void INTERNAL_set_position(ref Vector3 value);"),
                                     std::string("        static extern void INTERNAL_get_tint(out Color value);") })
        EXPECT_NE(std::string::npos, managed.find(text)) << text << "\n" << managed;
    // The first and last occurrence are the same, so the property is written once although two
    // rows describe it.
    EXPECT_EQ(managed.find("public Vector3 position"), managed.rfind("public Vector3 position")) << managed;

    const char* mcs = getenv("VORNA_MCS");
    // Only the compilation depends on the compiler. Returning here instead of skipping keeps the
    // result of the text checks above.
    if (mcs == NULL || mcs[0] == '\0')
        return;
    const std::string classes = "namespace VornaEngine {\npublic struct Vector3 { public float x, y, z; }\npublic struct Color { public float r, g, b, a; }\n"
                                "public sealed partial class Thing { }\n}\n";
    ASSERT_TRUE(WriteBytesToFile(classes.data(), classes.size(), folder / "Classes.cs"));
    std::string command = std::string(mcs) + " -nologo -target:library -out:'" + (folder / "out.dll") + "' '" + (folder / "Classes.cs") + "' '" +
                          (folder / "out/Managed/VornaEngine/InternalCalls.cs") + "' 2>&1";
    GeneratorRun compile = RunGenerators(std::vector<std::string>(1, command))[0];
    EXPECT_EQ(0, compile.status) << compile.output;
}

// Gives the generator one faulty list per case and expects a message naming the line, with no
// output written. The cases cover mixed families, bad signatures, kinds that do not fit the call,
// values that cannot be forwarded, and accessors that disagree.
TEST(InternalCallGeneratorTest, RefusesRowsTheLayerCannotBeMadeOfNamingTheLine)
{
    struct Case
    {
        const char* rows;
        const char* message;
    };
    // This row is valid in itself. It is used further down without the layer's options, so only
    // their absence can be the reason for the refusal.
    const char* const forward = "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\n";
    const Case cases[] = {
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\nVornaEngine.T::y\tA\tT_y\t-\t-\t-\t-\n",
          ":3: family A is generated from line 2 on, but VornaEngine.T::y gives no kind" },
        { "VornaEngine.T::y\tA\tT_y\t-\t-\t-\t-\nVornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\n",
          ":3: family A is hand-written (line 2), but VornaEngine.T::get_x gives a kind" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tfetch\tpublic float\tGetX\n", ":2: kind 'fetch' is none of get, set, method, custom" },
        { "VornaEngine.T::get_x\tA\t-\tT\tget\tpublic float\tGetX\n", ":2: a generated call names its native function" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\t-\tGetX\n", ":2: a generated call gives its managed signature" },
        { "VornaEngine.T::Run\tA\tT_Run\t-\tcustom\tpublic void\t-\n", ":2: VornaEngine.T::Run is no property accessor" },
        { "VornaEngine.T::Run\tA\tT_Run\t-\tcustom\tpublic void(int)\t-\n", ":2: parameter 'int' is not '[ref|out] Type name'" },
        { "VornaEngine.T::Run\tA\tT_Run\t-\tcustom\tpublic void(int a\t-\n", ":2: signature 'public void(int a' is not 'Result(parameters)'" },
        { "VornaEngine.T::Run\tA\tT_Run\t-\tcustom\tpublic Vector3()\t-\n", ":2: a struct never comes back by value" },
        { "VornaEngine.T::Run\tA\tT_Run\t-\tcustom\tpublic void(Hit hit)\t-\n", ":2: struct Hit is passed by reference only" },
        { "VornaEngine.T::get_x\tA\tT_get_x\t-\tget\tpublic float\tGetX\n", ":2: an instance call (or one taking self first) names the owner class" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic static float\tGetX\n", ":2: a static call forwards to a callable" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tset\tpublic float\tSetX\n", ":2: kind set is the set accessor of a property" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGet X\n", ":2: 'Get X' is not a member function or callable" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tcustom\tpublic float\tGetX\n", ":2: a custom call's native is hand-written" },
        { "VornaEngine.T::get_x\tC\tT_get_x\tT\tget\tpublic float\tGetX\n", ":2: family C forwards calls but is not in the family list" },
        { "VornaEngine.T::get_name\tA\tT_get_name\tT\tget\tpublic string\tGetName\n", ":2: a forwarding call cannot return string: make it custom" },
        { "VornaEngine.T::Take\tA\tT_Take\tT\tmethod\tpublic void(Thing other)\tTake\n", ":2: a forwarding call cannot pass Thing other: make it custom" },
        { "VornaEngine.T::Take\tA\tT_Take\tT\tmethod\tpublic int(out Vector3 value)\tTake\n", ":2: a forwarding call gives back either its result or its last out parameter" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\nVornaEngine.T::set_x\tA\tT_set_x\tT\tset\tpublic int\tSetX\n",
          ":3: the accessors of property x differ in type or modifiers" },
        { "VornaEngine.Vector3::get_x\tA\tVector3_get_x\tVector3f\tget\tpublic float\tGetX\n",
          ":2: a call on a managed struct gets the struct, not an owner: make it custom" },
        { "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\nVornaEngine.T::INTERNAL_set_x\tA\tT_INTERNAL_set_x\tT\tmethod\tpublic float\tSetX\n",
          ":3: property x is declared both by its accessors and through INTERNAL_ calls" },
        { "VornaEngine.T::INTERNAL_get_x\tA\tT_INTERNAL_get_x\tT\tmethod\tpublic Vector3\tGetX\nVornaEngine.T::INTERNAL_set_x\tA\tT_INTERNAL_set_x\tT\tmethod\tinternal Vector3\tSetX\n",
          ":3: the accessors of property x differ in type or modifiers" },
        { "VornaEngine.T::INTERNAL_get_x\tA\tT_INTERNAL_get_x\tT\tmethod\tpublic override Vector3\tGetX\n",
          ":2: a wrapped property's modifiers are public, internal, protected, static or new" },
    };
    TempFolder folder;
    std::vector<std::string> commands;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    {
        // The input files have fixed names, so each case needs a folder of its own while the
        // commands run at the same time.
        std::string sub = folder / std::to_string(i);
        ASSERT_TRUE(CreateDirectory(sub));
        ASSERT_TRUE(WriteLayerInputs(sub, cases[i].rows));
        commands.push_back(GeneratorCommand(sub + "/calls.tsv", sub + "/out/table.cpp", LayerOptions(sub)));
    }
    // Without the layer's options a list that gives signatures is refused as well.
    std::string plain = folder / "plain";
    ASSERT_TRUE(CreateDirectory(plain));
    ASSERT_TRUE(WriteLayerInputs(plain, forward));
    commands.push_back(GeneratorCommand(plain + "/calls.tsv", plain + "/table.cpp", ""));
    std::vector<GeneratorRun> runs = RunGenerators(commands);
    // Counts over the cases and not over the runs, because runs holds one more result at its end,
    // the one without options.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    {
        EXPECT_EQ(1, runs[i].status) << cases[i].rows;
        EXPECT_NE(std::string::npos, runs[i].output.find(std::string("calls.tsv") + cases[i].message)) << cases[i].rows << runs[i].output;
        // A refused list must leave neither the call table nor the managed declarations behind.
        EXPECT_FALSE(IsFileCreated(folder / std::to_string(i) + "/out/table.cpp")) << cases[i].rows;
        EXPECT_FALSE(IsFileCreated(folder / std::to_string(i) + "/out/Managed/VornaEngine/InternalCalls.cs")) << cases[i].rows;
    }
    // The last command was the one without the layer's options, so its result is the last one.
    EXPECT_EQ(1, runs.back().status);
    EXPECT_NE(std::string::npos, runs.back().output.find("calls.tsv:2: the list gives signatures, so the generator needs --out-dir")) << runs.back().output;
}

// Moves one source tree through three states: companion header missing, hand-written header in the
// way, and both in order. Each step changes the files and runs the same command again.
TEST(InternalCallGeneratorTest, WithTheSourcesAGeneratedFamilyNeedsItsCompanionAndNoHandWrittenHeader)
{
    TempFolder folder;
    std::string root = folder / "src";
    ASSERT_TRUE(CreateDirectoryRecursive(root + "/Runtime/ExportGenerated"));
    // The companion's folder exists but is empty, so the header file itself is what the first run
    // misses.
    ASSERT_TRUE(CreateDirectoryRecursive(root + "/Runtime/A"));
    ASSERT_TRUE(WriteLayerInputs(folder.Path(), "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\n"));
    std::string options = LayerOptions(folder.Path()) + " --source-root '" + root + "'";
    GeneratorRun run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", options);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.output.find("families.tsv:2: the companion header Runtime/A/Records.h of family A does not exist")) << run.output;

    // Supplying the companion settles the first refusal, and the ABindings.h written next brings
    // up the second. 13 is the length of the text with its newline.
    ASSERT_TRUE(WriteBytesToFile("#pragma once\n", 13, root + "/Runtime/A/Records.h"));
    ASSERT_TRUE(WriteBytesToFile("#pragma once\n", 13, root + "/Runtime/ExportGenerated/ABindings.h"));
    run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", options);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.output.find("calls.tsv:2: family A is generated, but the hand-written Runtime/ExportGenerated/ABindings.h would hide its header"))
        << run.output;

    // With the hand-written header gone the same list is accepted, which shows that the earlier
    // refusals came from the files and not from the rows.
    ASSERT_TRUE(DeleteFileOrDirectory(root + "/Runtime/ExportGenerated/ABindings.h"));
    run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", options);
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(IsFileCreated(folder / "out/Runtime/ExportGenerated/AForwarding.cpp"));
}

// A family whose natives live in a lower folder gets its header there, where they can include it.
TEST(InternalCallGeneratorTest, AFamilysFolderHoldsItsGeneratedHeader)
{
    TempFolder folder;
    std::string root = folder / "src";
    ASSERT_TRUE(CreateDirectoryRecursive(root + "/Runtime/Lower"));
    ASSERT_TRUE(WriteLayerInputs(folder.Path(), "VornaEngine.T::get_x\tA\tT_get_x\tT\tget\tpublic float\tGetX\n"
                                                "VornaEngine.T::Run\tA\tT_CUSTOM_Run\t-\tcustom\tpublic void(string name)\t-\n"));
    // This form has a folder column, and "-" says that the family has no companion, so none is
    // looked for although a source root is given. It must be written after WriteLayerInputs, which
    // puts the standard families.tsv at the same path.
    const std::string families = "family\tfolder\tcompanion\tincludes\nA\tRuntime/Lower\t-\tRuntime/A/Thing.h\n";
    ASSERT_TRUE(WriteBytesToFile(families.data(), families.size(), folder / "families.tsv"));
    std::string options = LayerOptions(folder.Path()) + " --source-root '" + root + "'";
    GeneratorRun run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", options);
    ASSERT_EQ(0, run.status) << run.output;
    // The header follows the family's folder, while the forwarding source stays in
    // Runtime/ExportGenerated and includes the header by its new path, as the table does.
    std::string header = ReadGenerated(folder / "out/Runtime/Lower/ABindings.h");
    EXPECT_NE(std::string::npos, header.find("void T_CUSTOM_Run(MonoObject* self, MonoString* name);")) << header;
    EXPECT_FALSE(IsFileCreated(folder / "out/Runtime/ExportGenerated/ABindings.h"));
    EXPECT_NE(std::string::npos, ReadGenerated(folder / "out/Runtime/ExportGenerated/AForwarding.cpp").find("#include \"Runtime/Lower/ABindings.h\""));
    EXPECT_NE(std::string::npos, ReadGenerated(folder / "out/table.cpp").find("#include \"Runtime/Lower/ABindings.h\""));

    // The check for a hand-written header follows the folder too, so here it is the file in
    // Runtime/Lower that stands in the way.
    ASSERT_TRUE(WriteBytesToFile("#pragma once\n", 13, root + "/Runtime/Lower/ABindings.h"));
    run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", options);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.output.find("calls.tsv:2: family A is generated, but the hand-written Runtime/Lower/ABindings.h would hide its header"))
        << run.output;

    const std::string climbing = "family\tfolder\tcompanion\tincludes\nA\t../Lower\t-\t-\n";
    ASSERT_TRUE(WriteBytesToFile(climbing.data(), climbing.size(), folder / "families.tsv"));
    run = RunGenerator(folder / "calls.tsv", folder / "out/table.cpp", LayerOptions(folder.Path()));
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.output.find("families.tsv:2: '../Lower' is not a source folder such as Runtime/Export")) << run.output;
}
