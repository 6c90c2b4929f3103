/*
 * Runs frames and checks which script updates are called, and in what order, while behaviours are
 * destroyed, disabled, swapped, added or throwing. Scripts report to a shared event list, which
 * tests usually clear after a warm-up frame so that the compared list holds just the passes in
 * question. Managed code reaches back through the PassEngine calls to spawn and destroy objects in
 * the middle of a pass. Those spawns are tracked by instance ID in static state, because the
 * native callbacks know nothing of the fixture, and TearDown must empty it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/SourceLine.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

namespace
{
std::vector<SInt32> s_Spawned;

// Called from managed code. The script is added to the object first and switched off afterwards,
// so a disabled spawn is switched off within the same pass that created it. The temporary string
// behind c_str lives until AddScript returns.
void PassSpawn(MonoString* className, MonoBoolean enabled)
{
    Vorna::GameObject* gameObject = NewGameObject("spawned", { 4 }, true);
    s_Spawned.push_back(gameObject->GetInstanceID());
    MonoBehaviour* behaviour = AddScript(gameObject, ScriptingStringToStdString(className).c_str());
    if (!enabled)
        behaviour->SetEnabled(false);
}

// The ID stays in the list after the object is gone, so s_Spawned still counts it and TearDown
// must cope with IDs that no longer resolve.
void PassDestroyLastSpawned()
{
    if (!s_Spawned.empty())
        DestroyGameObjectHierarchy(static_cast<Vorna::GameObject*>(InstanceIDToObject(s_Spawned.back())));
}

// What an exception log entry carries: its message, its processed trace and the printed text.
struct LoggedException
{
    std::string message;
    std::string trace;
    LogType type;
};
std::vector<LoggedException> s_Logged;

void RecordLogged(const std::string& message, const std::string& stackTrace, LogType type)
{
    s_Logged.push_back({ message, stackTrace, type });
}

} // namespace

class UpdatePassTest : public BehaviourTestBase
{
protected:
    static void SetUpTestSuite()
    {
        // The names must match the methods the managed class declares. The casts to a plain
        // pointer hide the signatures from the compiler, so a changed parameter has to be changed
        // on both sides by hand.
        ScriptTest::RegisterInternalCalls("BehaviourScripts.PassEngine", {
            { "Spawn", (const void*)&PassSpawn },
            { "DestroyLastSpawned", (const void*)&PassDestroyLastSpawned },
        });
    }

    void TearDown() override
    {
        for (SInt32 id : s_Spawned)
        {
            // The object may have been destroyed during the test; the lookup then yields nothing
            // to destroy.
            if (Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(InstanceIDToObject(id)))
                DestroyGameObjectHierarchy(gameObject);
        }
        // The next test counts its spawns from zero.
        s_Spawned.clear();
        BehaviourTestBase::TearDown();
    }

    // The label is written once the script instance exists, so the update events carry it, but
    // code that runs inside AddScript runs before it is set.
    MonoBehaviour* AddNamed(Vorna::GameObject* gameObject, const char* label)
    {
        MonoBehaviour* behaviour = AddScript(gameObject, "Named");
        ScriptTest::SetStringField(behaviour->GetInstance(), "label", label);
        return behaviour;
    }
    MonoBehaviour* AddNamed(const char* label) { return AddNamed(NewActive(label), label); }

    // Makes a behaviour that destroys its victim in Start or in Update, depending on the flag.
    // Until Aim sets a victim it just records its updates.
    MonoBehaviour* AddDestroyer(bool inStart)
    {
        MonoBehaviour* behaviour = AddScript(NewActive("destroyer"), "Destroyer");
        ScriptTest::SetIntField(behaviour->GetInstance(), "inStart", inStart ? 1 : 0);
        return behaviour;
    }

    static void Aim(MonoBehaviour* destroyer, MonoBehaviour* victim)
    {
        ScriptTest::SetObjectField(destroyer->GetInstance(), "victim", victim->GetInstance());
    }
};

TEST_F(UpdatePassTest, ABehaviourDestroyedByAnEarlierUpdateIsNotCalledAndThePassGoesOn)
{
    AddNamed("first");
    // The victim's game object is activated after the destroyer is added: it comes later in the pass.
    Vorna::GameObject* victimObject = NewInactive("victim");
    MonoBehaviour* victim = AddNamed(victimObject, "victim");
    MonoBehaviour* destroyer = AddDestroyer(false);
    victimObject->Activate();
    MonoBehaviour* self = AddDestroyer(false);
    AddNamed("last");
    // This frame gets the Starts out of the way and confirms the pass order before anything is
    // destroyed.
    RunFrame();
    ASSERT_TRUE(victim->DidStart());
    EXPECT_EQ((EventList{ "first Update", "Destroyer Update", "victim Update", "Destroyer Update", "last Update" }), Events());

    Aim(destroyer, victim);
    Aim(self, self);
    // The IDs are taken now because both pointers dangle after the next frame.
    SInt32 victimID = victim->GetInstanceID();
    SInt32 selfID = self->GetInstanceID();
    Events().clear();
    RunFrame();
    EXPECT_EQ(nullptr, InstanceIDToObject(victimID));
    EXPECT_EQ(nullptr, InstanceIDToObject(selfID));
    // The victim's entry is gone because the destroyer ran before it. The self-destroying
    // behaviour still has its entry, as it was destroyed from inside that very update. One frame
    // later just three entries are left.
    EXPECT_EQ((EventList{ "first Update", "Destroyer Update", "Destroyer Update", "last Update" }), Events());
    Events().clear();
    RunFrame();
    EXPECT_EQ((EventList{ "first Update", "Destroyer Update", "last Update" }), Events());
}

// After a few passes the pass calls each Update straight from its list; whatever changes the
// behaviour's instance or membership must still be seen by the next pass.
TEST_F(UpdatePassTest, APassAfterTheInstanceOrTheMembershipChangedCallsWhatTheBehaviourNowIs)
{
    MonoBehaviour* swapped = AddNamed("before swap");
    MonoBehaviour* released = AddNamed("released");
    MonoBehaviour* disabled = AddNamed("disabled");
    MonoBehaviour* kept = AddNamed("kept");
    // Three frames run before anything is changed, and the event list is cleared so that just the
    // third is compared.
    RunFrame();
    RunFrame();
    Events().clear();
    RunFrame();
    ASSERT_EQ((EventList{ "before swap Update", "released Update", "disabled Update", "kept Update" }), Events());

    // A new script instance of another class (which joins the pass again, at its end, and counts
    // as started), an instance let go, a behaviour switched off.
    swapped->SetScript(PPtr<MonoScript>(Script("SpawnedEnabled")));
    released->SetCachedScriptingObject(NULL);
    disabled->SetEnabled(false);
    Events().clear();
    RunFrame();
    RunFrame();
    // Two frames ran, so each of the two remaining behaviours appears twice. No Start event shows
    // up for the swapped script, since the behaviour had already started under its old class.
    EXPECT_EQ((EventList{ "kept Update", "SpawnedEnabled Update", "kept Update", "SpawnedEnabled Update" }), Events());

    disabled->SetEnabled(true);
    Events().clear();
    RunFrame();
    // Enabling it again puts the behaviour at the end of the pass, not back in its old place
    // between released and kept.
    EXPECT_EQ((EventList{ "kept Update", "SpawnedEnabled Update", "disabled Update" }), Events());
    EXPECT_TRUE(kept->IsAddedToManager());
}

TEST_F(UpdatePassTest, AStartRunByThePassThatDestroysABehaviourKeepsItsUpdateFromRunning)
{
    // Called directly, the pass itself runs each Start, as when no delayed-call pass came first.
    MonoBehaviour* self = AddDestroyer(true);
    Aim(self, self);
    Vorna::GameObject* victimObject = NewInactive("victim");
    MonoBehaviour* victim = AddNamed(victimObject, "victim");
    MonoBehaviour* destroyer = AddDestroyer(true);
    Aim(destroyer, victim);
    // Activating the object after the destroyer was added puts the victim behind it in the pass.
    victimObject->Activate();
    AddNamed("last");
    SInt32 selfID = self->GetInstanceID();
    SInt32 victimID = victim->GetInstanceID();
    Events().clear();

    GetBehaviourManager().Update();
    EXPECT_EQ(nullptr, InstanceIDToObject(selfID));
    EXPECT_EQ(nullptr, InstanceIDToObject(victimID));
    EXPECT_TRUE(destroyer->DidStart());
    // The single Destroyer entry belongs to the one aimed at the victim, which goes on to its
    // Update after its Start. The other one destroyed itself in Start, so its Update was skipped,
    // and the victim got no Update either.
    EXPECT_EQ((EventList{ "Destroyer Update", "last Update" }), Events());
}

TEST_F(UpdatePassTest, AnUpdateExceptionIsLoggedAsADirectCallLogsItAndThePassGoesOn)
{
    MonoBehaviour* thrower = AddScript(NewActive("thrower"), "ThrowsInUpdate");
    AddNamed("after");
    // This frame throws as well, but the callback is not installed yet, so its log entry stays out
    // of both comparisons.
    RunFrame();

    // The reference: the same method called through the runtime's invoke.
    s_Logged.clear();
    SetScriptLogCallback(RecordLogged, false);
    ::testing::internal::CaptureStdout();
    CallMonoMethodChecked(NULL, thrower->GetInstance(), FindInstanceMethod(ScriptClass("ThrowsInUpdate"), "Update"), NULL, thrower);
    std::string directPrinted = ::testing::internal::GetCapturedStdout();
    // The entries are copied because the list is cleared and filled again by the frame below.
    std::vector<LoggedException> direct = s_Logged;

    s_Logged.clear();
    Events().clear();
    ::testing::internal::CaptureStdout();
    RunFrame();
    std::string passPrinted = ::testing::internal::GetCapturedStdout();
    // The callback is global, so it is removed before the checks; a failing assertion could
    // otherwise leave it installed.
    SetScriptLogCallback(NULL, false);

    // The exception stops neither the updates that follow nor the thrower's own LateUpdate in the
    // same frame.
    EXPECT_EQ((EventList{ "ThrowsInUpdate Update", "after Update", "ThrowsInUpdate LateUpdate" }), Events());
    ASSERT_EQ(1u, direct.size());
    ASSERT_EQ(1u, s_Logged.size());
    EXPECT_EQ(LogType_Exception, s_Logged[0].type);
    EXPECT_EQ("InvalidOperationException: update failed", s_Logged[0].message);
    EXPECT_EQ(direct[0].message, s_Logged[0].message);
    // Message, trace and printed output must be equal to those of the direct call, so a pass that
    // calls the method in another way may not add or lose stack frames in the report.
    EXPECT_EQ(direct[0].trace, s_Logged[0].trace);
    EXPECT_EQ(directPrinted, passPrinted);
    std::string source = AppendPathName(TestSourceFolder(), "Tests/Runtime/MonoBehaviour/Scripts/UpdatePassScripts.cs");
    // The line number is found through a marker in the script source, so lines can be added to
    // that script without breaking the test.
    std::string site = "(at " + source + ":" + std::to_string(LineOf(source, "UPDATE-THROW-LINE")) + ")";
    EXPECT_NE(std::string::npos, s_Logged[0].trace.find(site)) << s_Logged[0].trace;
}

TEST_F(UpdatePassTest, BehavioursAddedDuringThePassWaitForTheNextOneUnlessDisabledOrDestroyed)
{
    AddScript(NewActive("spawner"), "Spawner");
    RunFrame();
    // The destroyed spawn is counted too, because its ID is never removed from the list.
    EXPECT_EQ(3u, s_Spawned.size());
    // The enabled spawn joined during this pass and must not be updated by it.
    EXPECT_EQ(0u, std::count(Events().begin(), Events().end(), "SpawnedEnabled Update"));
    RunFrame();
    RunFrame();
    // Two more frames give two updates and a single Start, which has to come first.
    EXPECT_EQ(2u, std::count(Events().begin(), Events().end(), "SpawnedEnabled Update"));
    EXPECT_EQ(1u, std::count(Events().begin(), Events().end(), "SpawnedEnabled Start"));
    EXPECT_LT(std::find(Events().begin(), Events().end(), "SpawnedEnabled Start"),
              std::find(Events().begin(), Events().end(), "SpawnedEnabled Update"));
    // Searching for the bare names catches events of any kind from these two, not just Update.
    for (const std::string& event : Events())
    {
        EXPECT_EQ(std::string::npos, event.find("SpawnedDisabled")) << event;
        EXPECT_EQ(std::string::npos, event.find("SpawnedDestroyed")) << event;
    }
}

TEST_F(UpdatePassTest, UpdatesTheCompiledEntriesDoNotFitAreCalledAsBefore)
{
    AddScript(NewActive("value"), "ValueUpdate");
    AddScript(NewActive("generic base"), "OfGenericBase");
    RunFrame();
    Events().clear();
    RunFrame();
    // The second entry shows that an Update inherited from a generic base runs with the type
    // argument of the derived class, here Int32.
    EXPECT_EQ((EventList{ "ValueUpdate Update", "GenericBase Update Int32" }), Events());
}

TEST_F(UpdatePassTest, AGenericUpdateMethodIsNotCalledAndTheOtherPassesRun)
{
    MonoBehaviour* behaviour = AddScript(NewActive("generic method"), "GenericMethodUpdate");
    // A method with type parameters of its own cannot be called without type arguments, so neither
    // the method table nor the lookup by name offers it.
    EXPECT_EQ(nullptr, behaviour->GetMethod(MonoScript::kUpdate));
    EXPECT_EQ(nullptr, behaviour->FindMethod("Update"));
    RunFrame();
    Events().clear();
    LogRecorder log;
    RunFrame();
    // The missing Update does not keep the behaviour out of the LateUpdate pass, and nothing is
    // logged about it.
    EXPECT_EQ((EventList{ "GenericMethodUpdate LateUpdate" }), Events());
    EXPECT_EQ(0u, log.Size());
    // A message by that name finds no receiver either, so the send reports false.
    EXPECT_FALSE(SendMessageToBehaviours(*behaviour->GetGameObject(), "Update", nullptr));
}
