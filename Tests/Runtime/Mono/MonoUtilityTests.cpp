/*
 * Calls managed methods from native code and checks the values, log entries and exceptions that
 * come back. Most tests make an object with NewBehaviour, call it through the checked, by-name or
 * static helpers and then read the fields the script wrote, while a LogRecorder collects what was
 * logged. Exceptions raised in native code go the other way: CatchRaised runs a managed method
 * that calls RaiseFromNative and returns what it caught as text. The last tests attach threads to
 * the runtime and run garbage collections while other threads wait; a thread that attached itself
 * detaches before it ends.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Platform/UIKit/NSRunLoop.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/Semaphore.h"
#include "Runtime/Threads/Thread.h"
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace MonoTestSupport;

namespace
{
// Making the object and running its constructor are two steps. InstantiateClass alone leaves the
// constructor, and the field initializers in it, to the caller.
MonoObject* NewBehaviour(const char* className)
{
    MonoObject* object = Manager().InstantiateClass(ScriptClass(className));
    RunDefaultConstructor(object);
    return object;
}

using ScriptTest::BoxFloat;
using ScriptTest::BoxInt;
using ScriptTest::FieldValue;
using ScriptTest::StaticFieldValue;

// Takes entries of each type, not errors alone, so comparing the whole list also shows that
// nothing else was logged.
std::vector<std::string> ErrorsOf(LogRecorder& recorder)
{
    std::vector<std::string> errors;
    for (const LogRecorder::Entry& entry : recorder.Entries())
        errors.push_back(entry.message);
    return errors;
}

// Raised from the test internal call; its destructor must run although an exception is raised.
bool s_ProbeDestroyed = false;
// Turns true when a Raise call comes back to its caller. Together with the probe it shows that the
// native function ends in the normal way and the exception appears in managed code afterwards.
bool s_ReturnedAfterRaise = false;
struct DestructorProbe
{
    ~DestructorProbe() { s_ProbeDestroyed = true; }
};

// The internal call behind the managed Raise method; kind picks the function under test. The Raise
// functions return, so the code behind them does run: each case needs its break, and the last line
// is reached for every kind.
void RaiseFromNative(int kind, MonoString* message)
{
    DestructorProbe probe;
    std::string text = MonoStringToStdString(message);
    switch (kind)
    {
    case 0:
        // The text goes through "%s", so a percent sign in it stays text and isn't taken for a
        // format.
        RaiseArgumentException("%s", text.c_str());
        break;
    case 1:
        RaiseVornaException("%s", text.c_str());
        break;
    case 2:
        RaiseNullException(NULL);
        break;
    case 3:
        RaiseSecurityException("%s", text.c_str());
        break;
    case 4:
        RaiseNullReferenceException("%s", text.c_str());
        break;
    case 5:
        // Leaves the given text out and formats a number, which the caller expects as "index 7".
        RaiseOutOfRangeException("index %d", 7);
        break;
    case 6:
        RaiseMonoException("System", "InvalidOperationException", "%s", text.c_str());
        break;
    }
    s_ReturnedAfterRaise = true;
}

// Gives "class|message" for the exception that managed code caught, as in
// "System.IndexOutOfRangeException|index 7". The internal call is registered on first use and
// stays registered for the rest of the run.
std::string CatchRaised(int kind, const std::string& message)
{
    static bool s_Registered = false;
    if (!s_Registered)
    {
        ScriptTest::RegisterInternalCalls("TestScripts.Raisers", { { "Raise", reinterpret_cast<const void*>(&RaiseFromNative) } });
        s_Registered = true;
    }
    MonoMethod* catcher = mono_class_get_method_from_name(ScriptClass("Raisers"), "Catch", 2);
    // mono_runtime_invoke takes a value as a pointer to it and an object as the object itself,
    // hence &kind but the string without an address.
    void* arguments[] = { &kind, MonoStringFromCString(message.c_str()) };
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(catcher, NULL, arguments, &exception);
    // Catch is meant to handle the exception itself, so one that comes out of the call is a
    // failure.
    EXPECT_EQ(nullptr, exception);
    return MonoStringToStdString(reinterpret_cast<MonoString*>(result));
}
} // namespace

// Covers arguments that already have a type the parameter takes. An instance method is called with
// a target and no class, a static one with the class and no target. The fields show what arrived,
// and the empty log shows that no call was refused.
TEST(MonoUtility, AGuardedCallPassesAnArgumentThatFits)
{
    MonoObject* target = NewBehaviour("CallTarget");
    MonoClass* klass = ScriptClass("CallTarget");
    LogRecorder recorder;
    MonoObject* result = CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeFloat"), BoxFloat(1.5f), NULL);
    ASSERT_NE(nullptr, result);
    // The return value comes boxed, so it is unboxed before it is compared: TakeFloat returns
    // twice its argument, 3 for 1.5.
    EXPECT_EQ(3.0f, *static_cast<float*>(mono_object_unbox(result)));
    EXPECT_EQ(1.5f, FieldValue<float>(target, "floatReceived"));

    MonoString* text = MonoStringFromCString("text");
    CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeString"), reinterpret_cast<MonoObject*>(text), NULL);
    // Compares pointers: the very same string object must arrive, not one with equal text.
    EXPECT_EQ(reinterpret_cast<MonoObject*>(text), FieldValue<MonoObject*>(target, "stringReceived"));
    CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeObject"), BoxInt(5), NULL);
    EXPECT_EQ(5, *static_cast<int*>(mono_object_unbox(FieldValue<MonoObject*>(target, "objectReceived"))));
    MonoObject* derived = NewBehaviour("DerivedCallTarget");
    CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeBehaviour"), derived, NULL);
    EXPECT_EQ(derived, FieldValue<MonoObject*>(target, "objectReceived"));

    CallMonoMethodChecked(klass, NULL, mono_class_get_method_from_name(klass, "StaticTakeFloat", 1), BoxFloat(2.5f), NULL);
    EXPECT_EQ(2.5f, StaticFieldValue<float>(klass, "staticReceived"));
    MonoObject* done = CallMonoMethodByName(derived, "NoArguments", NULL, NULL);
    EXPECT_EQ("done", MonoStringToStdString(reinterpret_cast<MonoString*>(done)));
    EXPECT_EQ(0u, recorder.Size());
}

TEST(MonoUtility, AnArgumentThatDoesNotFitGoesThroughTheReflectionHelpers)
{
    MonoObject* target = NewBehaviour("CallTarget");
    MonoClass* klass = ScriptClass("CallTarget");
    LogRecorder recorder;
    // An integer for a float parameter: the class library's binder widens it.
    MonoObject* result = CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeFloat"), BoxInt(3), NULL);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(6.0f, *static_cast<float*>(mono_object_unbox(result)));
    EXPECT_EQ(3.0f, FieldValue<float>(target, "floatReceived"));
    CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeDouble"), BoxFloat(0.5f), NULL);
    // 0.5 has an exact form both as float and as double, so the widened value can be compared
    // without a tolerance.
    EXPECT_EQ(0.5, FieldValue<double>(target, "doubleReceived"));
    CallMonoMethodChecked(klass, NULL, mono_class_get_method_from_name(klass, "StaticTakeFloat", 1), BoxInt(4), NULL);
    EXPECT_EQ(4.0f, StaticFieldValue<float>(klass, "staticReceived"));
    EXPECT_EQ(0u, recorder.Size());

    // Nothing converts an integer to a string: the binder's exception is logged.
    EXPECT_EQ(nullptr, CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeString"), BoxInt(1), NULL));
    ASSERT_EQ(1u, recorder.Size());
    EXPECT_EQ(LogType_Exception, recorder.Entries()[0].type);
}

// Each call breaks one condition of the checked call. It must return null and log one message, and
// the seven texts below are in the order of the seven calls.
TEST(MonoUtility, GuardedCallFailuresAreLoggedAndNothingIsCalled)
{
    MonoObject* target = NewBehaviour("CallTarget");
    MonoClass* klass = ScriptClass("CallTarget");
    LogRecorder recorder;
    EXPECT_EQ(nullptr, CallMonoMethodChecked(NULL, target, NULL, NULL, NULL));
    // The class is given but the method needs an instance, so the missing instance is reported.
    // The next line is the reverse: a static method without its class.
    EXPECT_EQ(nullptr, CallMonoMethodChecked(klass, NULL, FindInstanceMethod(klass, "TakeFloat"), BoxFloat(1), NULL));
    EXPECT_EQ(nullptr, CallMonoMethodChecked(NULL, NULL, mono_class_get_method_from_name(klass, "StaticTakeFloat", 1), BoxFloat(1), NULL));
    EXPECT_EQ(nullptr, CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeTwo"), BoxInt(1), NULL));
    EXPECT_EQ(nullptr, CallMonoMethodChecked(NULL, target, FindInstanceMethod(klass, "TakeInt"), NULL, NULL));
    EXPECT_EQ(nullptr, CallMonoMethodByName(NULL, "TakeFloat", NULL, NULL));
    // A name that isn't found ends as a null method, so the message is the same as for the first
    // call and doesn't mention the name.
    EXPECT_EQ(nullptr, CallMonoMethodByName(target, "NoSuchMethod", NULL, NULL));
    EXPECT_EQ((std::vector<std::string>{
                  "Failed to call function because it was null",
                  "Failed to call function TakeFloat because the instance was null",
                  "Failed to call function StaticTakeFloat because the class was null",
                  "Failed to call function TakeTwo of class CallTarget\nCalling function TakeTwo with 1 parameter but the function requires 2.",
                  "Failed to call function TakeInt of class CallTarget\nCalling function TakeInt with no parameters but the function requires 1.",
                  "Failed to call function TakeFloat because the instance was null",
                  "Failed to call function because it was null",
              }),
              ErrorsOf(recorder));
    // Still the initial value, so TakeInt wasn't run with some default in place of the missing
    // argument.
    EXPECT_EQ(0, FieldValue<int>(target, "intReceived"));
}

TEST(MonoUtility, AScriptExceptionIsOneLogEntryWithTheScriptFileAndLineAndTheFrameGoesOn)
{
    MonoObject* thrower = NewBehaviour("Thrower");
    MonoClass* klass = ScriptClass("Thrower");
    std::string source = ScriptSourcePath("CallScripts.cs");
    // The line is found through a marker in the script source, so the test still holds when lines
    // are added above it. The check below stops the test if the marker is gone.
    int line = LineOf(source, "THROW-LINE");
    ASSERT_GT(line, 0);

    LogRecorder recorder;
    StdoutCapture capture;
    MonoObject* result = CallMonoMethodChecked(NULL, thrower, FindInstanceMethod(klass, "Update"), NULL, NULL);
    MonoObject* next = CallMonoMethodChecked(NULL, thrower, FindInstanceMethod(klass, "LateUpdate"), NULL, NULL);
    // Ends the capture before the first expectation, because googletest prints failures to
    // standard output as well and they would vanish into the captured text.
    std::string printed = capture.Text();

    EXPECT_EQ(nullptr, result);
    EXPECT_EQ(nullptr, next);
    // Both results are null and say little. The count of 2 shows that LateUpdate ran although
    // Update had thrown, and the single log entry shows that LateUpdate itself didn't throw.
    EXPECT_EQ(2, FieldValue<int>(thrower, "calls"));
    std::vector<LogRecorder::Entry> entries = recorder.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(LogType_Exception, entries[0].type);
    EXPECT_EQ("InvalidOperationException: boom from the script", entries[0].message);
    // The file and line belong to the printed output; the recorded message holds the exception's
    // class and text alone.
    std::string site = "(Filename: " + source + " Line: " + std::to_string(line) + ")";
    EXPECT_NE(std::string::npos, printed.find(site)) << printed;
}

namespace
{
std::vector<std::string> s_Traces;
void RecordTrace(const std::string&, const std::string& stackTrace, LogType)
{
    s_Traces.push_back(stackTrace);
}
} // namespace

// Looks at the trace handed to the log callback, not at the message. It must already be in
// readable form, with the script's path and line in "(at path:line)".
TEST(MonoUtility, TheLoggedTraceIsTheProcessedOne)
{
    MonoObject* thrower = NewBehaviour("Thrower");
    std::string source = ScriptSourcePath("CallScripts.cs");
    s_Traces.clear();
    SetScriptLogCallback(RecordTrace, false);
    CallMonoMethodChecked(NULL, thrower, FindInstanceMethod(ScriptClass("Thrower"), "Update"), NULL, NULL);
    // Removed before the ASSERT, which could leave the test and keep the callback installed for
    // later ones.
    SetScriptLogCallback(NULL, false);
    ASSERT_EQ(1u, s_Traces.size());
    std::string frame = "TestScripts.Thrower.Update () (at " + source + ":" + std::to_string(LineOf(source, "THROW-LINE")) + ")\n";
    // Position 0 means that the trace starts with this frame: the method that threw comes first,
    // and callers may follow.
    EXPECT_EQ(0u, s_Traces[0].find(frame)) << s_Traces[0];
}

TEST(MonoUtility, ExceptionTextProblemsAreReported)
{
    LogRecorder recorder;
    // Something that is not an exception makes the stack-trace helper throw.
    LogScriptException(reinterpret_cast<MonoException*>(MonoStringFromCString("not an exception")), 0, "");
    ASSERT_EQ(1u, recorder.Size());
    EXPECT_EQ("Couldn't extract exception string from exception (another exception of class 'ArgumentException' was thrown while "
              "processing the stack trace)",
              recorder.Entries()[0].message);

    // Here the exception is a real one, and the third argument of LogScriptException must stand in
    // front of its text. The beginning alone is compared, as ArgumentException adds the name of
    // the parameter to its message.
    MonoException* exception = mono_get_exception_argument("name", "bad value");
    LogScriptException(exception, 0, "While loading: ");
    ASSERT_EQ(2u, recorder.Size());
    EXPECT_EQ(0u, recorder.Entries()[1].message.find("While loading: ArgumentException: bad value")) << recorder.Entries()[1].message;
    EXPECT_EQ(LogType_Exception, recorder.Entries()[1].type);
}

// Static methods are called without a signature check, with the raw argument array that
// mono_runtime_invoke takes. A method that can't be found gives null and a message, which differs
// between the lookup by class name and the one on a given class.
TEST(MonoUtility, StaticCalls)
{
    LogRecorder recorder;
    MonoObject* trace = CallStaticMonoMethodByName("StackTraceUtility", "ExtractStackTrace", NULL);
    EXPECT_NE(nullptr, trace);
    EXPECT_EQ(nullptr, CallStaticMonoMethodByName("StackTraceUtility", "Nope", NULL));
    EXPECT_EQ(nullptr, CallStaticMonoMethodOfClass(ScriptClass("CallTarget"), "Nope", NULL));
    float value = 8;
    void* arguments[] = { &value };
    CallStaticMonoMethodOfClass(ScriptClass("CallTarget"), "StaticTakeFloat", arguments);
    EXPECT_EQ(8.0f, StaticFieldValue<float>(ScriptClass("CallTarget"), "staticReceived"));
    EXPECT_EQ((std::vector<std::string>{ "Couldn't call method Nope because the method Nope couldn't be found.",
                                         "Couldn't call method Nope in class CallTarget because it wasn't found." }),
              ErrorsOf(recorder));

    MonoException* exception = NULL;
    // An array with one null argument, which isn't the same as no array: the method is called,
    // gets null for its parameter and throws.
    void* none[] = { NULL };
    EXPECT_EQ(nullptr, CallStaticMonoMethodWithException(mono_class_get_method_from_name(EngineClass("StackTraceUtility"), "ExtractStringFromException", 1),
                                                         none, &exception));
    ASSERT_NE(nullptr, exception);
    EXPECT_STREQ("ArgumentException", mono_class_get_name(mono_object_get_class(reinterpret_cast<MonoObject*>(exception))));
    // Two entries from the failed lookups and one more: the exception is logged as well as handed
    // to the caller.
    EXPECT_EQ(3u, recorder.Size());
}

// Raises each kind from native code and compares the class and message that managed code caught.
// The table's second column is the text CatchRaised returns, so kind 2, raised without a message,
// ends at the bar.
TEST(MonoUtility, RaisedExceptionsArriveInManagedCodeAfterTheNativeFramesReturned)
{
    struct Case
    {
        int kind;
        const char* expected;
    };
    const Case cases[] = {
        { 0, "System.ArgumentException|bad argument" },
        { 1, "VornaEngine.VornaException|bad argument" },
        { 2, "System.NullReferenceException|" },
        { 3, "System.Security.SecurityException|bad argument" },
        { 4, "System.NullReferenceException|bad argument" },
        { 5, "System.IndexOutOfRangeException|index 7" },
        { 6, "System.InvalidOperationException|bad argument" },
    };
    for (const Case& c : cases)
    {
        // Reset in each round, or the flags set by the first kind would let all later ones pass.
        s_ProbeDestroyed = false;
        s_ReturnedAfterRaise = false;
        EXPECT_EQ(c.expected, CatchRaised(c.kind, "bad argument"));
        EXPECT_TRUE(s_ProbeDestroyed) << c.kind;
        EXPECT_TRUE(s_ReturnedAfterRaise) << c.kind;
    }
}

// A message keeps at most 5119 bytes, counted in UTF-8. The four cases lie beyond, on and around
// that limit: 6000 bytes are cut to 5119, and exactly 5119 pass whole.
TEST(MonoUtility, LongExceptionMessagesAreCutWithoutSplittingACharacter)
{
    std::string prefix = "System.ArgumentException|";
    EXPECT_EQ(prefix + std::string(5119, 'x'), CatchRaised(0, std::string(6000, 'x')));
    EXPECT_EQ(prefix + std::string(5119, 'x'), CatchRaised(0, std::string(5119, 'x')));
    // Two bytes of a two-byte character would end at 5120: the character goes.
    EXPECT_EQ(prefix + std::string(5118, 'x'), CatchRaised(0, std::string(5118, 'x') + "\xC3\xA9"));
    // 5117 + 2 = 5119 bytes just fit, so the two-byte character stays. One more byte in front and
    // its second half would fall outside the limit, as in the case above.
    EXPECT_EQ(prefix + std::string(5117, 'x') + "\xC3\xA9", CatchRaised(0, std::string(5117, 'x') + "\xC3\xA9"));
}

// Four threads attach and hold their places until they are released, while a fifth tries. It must
// get null, and its detach must report false as it was never attached.
TEST(MonoUtility, AtMostFourForeignThreadsAreAttached)
{
    std::mutex mutex;
    std::condition_variable changed;
    int attached = 0;
    bool release = false;
    std::vector<MonoThread*> handles(4, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; i++)
    {
        // The index is captured by value because the loop goes on changing it while the threads
        // start; the rest is shared by reference.
        threads.emplace_back([&, i] {
            MonoThread* thread = AttachCurrentThreadToMono(mono_get_root_domain());
            // A thread counts as attached when it sees the root domain and can make a managed
            // string, not merely when it got a handle.
            bool works = mono_domain_get() == mono_get_root_domain() && MonoStringFromCString("from a thread") != NULL;
            std::unique_lock<std::mutex> lock(mutex);
            handles[i] = works ? thread : nullptr;
            attached++;
            changed.notify_all();
            // The wait gives the mutex up, so the other threads can report in. The predicate
            // covers a release that was set before this thread began to wait.
            changed.wait(lock, [&] { return release; });
            lock.unlock();
            DetachCurrentThreadFromMono();
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The fifth thread may start once all four places are taken; any earlier and it could get
        // one of them.
        changed.wait(lock, [&] { return attached == 4; });
    }
    // Both start with values the calls must replace, so a null handle and a false result can't be
    // mere leftovers.
    MonoThread* fifth = reinterpret_cast<MonoThread*>(1);
    bool fifthDetached = true;
    std::thread([&] {
        fifth = AttachCurrentThreadToMono(mono_get_root_domain());
        fifthDetached = DetachCurrentThreadFromMono();
    }).join();
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
        changed.notify_all();
    }
    // After the joins the four threads have detached, which the later thread relies on, and
    // handles can be read without the lock.
    for (std::thread& thread : threads)
        thread.join();
    for (MonoThread* handle : handles)
        EXPECT_NE(nullptr, handle);
    EXPECT_EQ(nullptr, fifth);
    EXPECT_FALSE(fifthDetached);

    // The slots are free again.
    MonoThread* later = nullptr;
    std::thread([&] {
        later = AttachCurrentThreadToMono(mono_get_root_domain());
        DetachCurrentThreadFromMono();
    }).join();
    EXPECT_NE(nullptr, later);
}

// Attaching is counted per thread: a second attach returns the same handle, and the thread leaves
// the runtime with the detach that matches the first.
TEST(MonoUtility, AttachingNestsAndTheLastDetachDetaches)
{
    std::vector<bool> states;
    std::thread([&] {
        states.push_back(mono_domain_get() != NULL);
        MonoThread* first = AttachCurrentThreadToMono(mono_get_root_domain());
        MonoThread* second = AttachCurrentThreadToMono(mono_get_root_domain());
        states.push_back(first != NULL && first == second);
        states.push_back(DetachCurrentThreadFromMono());
        states.push_back(mono_domain_get() != NULL);
        states.push_back(DetachCurrentThreadFromMono());
        states.push_back(mono_domain_get() != NULL);
        states.push_back(DetachCurrentThreadFromMono());
    }).join();
    // In order: no domain at first, the same handle twice, first detach accepted, domain still
    // there, second detach accepted, domain gone, third detach refused.
    EXPECT_EQ((std::vector<bool>{ false, true, true, true, true, false, false }), states);

    // The main thread belongs to the runtime already and stays attached.
    EXPECT_NE(nullptr, AttachCurrentThreadToMono(mono_get_root_domain()));
    // Reports true here as well, but the main thread keeps its domain and can still make objects,
    // which the next two lines check.
    EXPECT_TRUE(DetachCurrentThreadFromMono());
    EXPECT_EQ(mono_get_root_domain(), mono_domain_get());
    EXPECT_NE(nullptr, MonoStringFromCString("still attached"));
}

// Collections go on while attached threads wait for a lock the collecting thread holds and on a
// semaphore (under the thread sanitizer the runtime's stop signal never reached a thread that
// waited for a lock, and the collection waited for it for good).
TEST(MonoUtility, CollectionsGoOnWhileAttachedThreadsWaitInTheEngine)
{
    const int kCollections = 20;
    // A collection that waits for a stopped thread would hang for good; the watchdog turns that
    // into a failure with this description.
    HangWatchdog watchdog("20 collections while attached threads waited on an engine lock and a semaphore", 300);
    Mutex lock;
    Semaphore go;
    std::atomic<int> attached(0);
    // Taken before the threads start, so that locker is sure to block on it.
    lock.Lock();
    std::thread locker([&] {
        AttachCurrentThreadToMono(mono_get_root_domain());
        // Counted before the wait begins, so a count of 2 means that both threads are attached but
        // perhaps not yet waiting. The pauses between the 20 collections give them time to get
        // there.
        attached++;
        lock.Lock();
        lock.Unlock();
        DetachCurrentThreadFromMono();
    });
    std::thread waiter([&] {
        AttachCurrentThreadToMono(mono_get_root_domain());
        attached++;
        go.WaitForSignal();
        DetachCurrentThreadFromMono();
    });
    while (attached.load() != 2)
        Thread::Sleep(0.001);
    for (int i = 0; i < kCollections; i++)
    {
        // Makes an object that nobody keeps, so each round has something to collect.
        EXPECT_NE(nullptr, MonoStringFromCString("garbage"));
        mono_gc_collect(mono_gc_max_generation());
        Thread::Sleep(0.01);
    }
    // Both waits must be ended before the joins, or the joins would wait for threads that can't
    // finish.
    lock.Unlock();
    go.Signal();
    locker.join();
    waiter.join();
}

// Collections on an attached thread go on while the main thread waits in its run loop for a
// timer an hour ahead, and the loop then takes the block the thread posts.
TEST(MonoUtility, CollectionsGoOnWhileTheMainThreadWaitsInItsRunLoop)
{
    HangWatchdog watchdog("20 collections on an attached thread while the main thread waited in its run loop", 300);
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    // Gives the loop something to wait for, as a run loop mode without timers or sources can end
    // at once. An hour is far beyond the length of the test, so its empty block plays no part.
    std::shared_ptr<NSTimer> ahead = loop.addTimer(loop.now() + 3600, 0, [](NSTimer&) {});
    // A plain int is enough: the collector thread alone writes it, and it is read after the join.
    int collections = 0;
    std::thread collector([&] {
        AttachCurrentThreadToMono(mono_get_root_domain());
        for (int i = 0; i < 20; i++)
        {
            MonoStringFromCString("garbage");
            mono_gc_collect(mono_gc_max_generation());
            collections++;
            Thread::Sleep(0.01);
        }
        DetachCurrentThreadFromMono();
        // Posted after the detach and without waiting for the block to run, so the collector can
        // end whether or not the main thread has woken up yet.
        loop.performSelectorOnMainThread([&loop] { loop.stop(); }, false);
    });
    // The result tells how the loop ended: stopped means that the posted block was taken, where
    // running out the 3600 seconds would give another value.
    EXPECT_EQ(kCFRunLoopRunStopped, loop.runInMode(kCFRunLoopDefaultMode, 3600, false));
    collector.join();
    // The main run loop belongs to the whole process, so the timer is taken out and the loop reset
    // for the tests that follow.
    ahead->invalidate();
    loop.reset();
    EXPECT_EQ(20, collections);
}
