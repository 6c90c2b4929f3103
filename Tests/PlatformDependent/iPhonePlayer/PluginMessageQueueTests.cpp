/*
 * Checks that messages queued by plugins, from whichever thread, reach scene objects when the main
 * thread dispatches the queue. The hooks are replaced by fakes: lookups go to gObjects, created
 * values are kept in gManaged, and deliveries are recorded in gReceived. A test queues messages,
 * calls Dispatch for one pass, then compares the records and the printed text. The fixture must
 * install the hooks before a pass and empty the shared records between tests.
 */
#include "PlatformDependent/iPhonePlayer/PluginMessageQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <thread>

namespace
{
// Stand-ins for managed values and scene objects, reached through the hooks.
struct FakeManaged
{
    enum Kind { kInt, kFloat, kString, kArray } kind = kInt;
    int i = 0;
    float f = 0.0f;
    std::string s;
    std::vector<const FakeManaged*> elements;
};

struct FakeObject
{
    bool active = true;
    std::vector<std::string> methods;
};

struct Received
{
    std::string object;
    std::string method;
    // Points into gManaged, so it can be read until TearDown clears that.
    const FakeManaged* argument;
};

// Holding the values by unique_ptr keeps their addresses fixed while more are added, since the
// code under test and the records hold bare pointers to them.
std::deque<std::unique_ptr<FakeManaged>> gManaged;
std::map<std::string, FakeObject> gObjects;
std::vector<Received> gReceived;
std::vector<std::string> gLookups;
// A plain function pointer, so a test can set just a lambda without captures; such lambdas reach
// their state through globals or statics.
void (*gOnReceive)(const Received&) = nullptr;

// Hands out the address of the fake dressed up as a MonoObject. The queue code may pass it around
// but must not look inside, as no real Mono object is there.
MonoObject* Make(FakeManaged value)
{
    gManaged.push_back(std::make_unique<FakeManaged>(std::move(value)));
    return reinterpret_cast<MonoObject*>(gManaged.back().get());
}

const FakeManaged* AsFake(MonoObject* object)
{
    return reinterpret_cast<const FakeManaged*>(object);
}

// A send hook gets just the object's address, so the name is found by comparing addresses. Map
// nodes do not move, which keeps the addresses given out by the lookup hook valid as objects are
// added.
std::string NameOf(GameObject* object)
{
    for (auto& entry : gObjects)
        if (reinterpret_cast<GameObject*>(&entry.second) == object)
            return entry.first;
    return "?";
}

const PluginMessageHooks kFakeHooks = {
    [](const char* name) -> GameObject* {
        // Recorded before the search, so names that are not found show up in gLookups too.
        gLookups.push_back(name);
        auto it = gObjects.find(name);
        return it == gObjects.end() ? nullptr : reinterpret_cast<GameObject*>(&it->second);
    },
    [](GameObject* object, const char* method, MonoObject* argument) {
        FakeObject* fake = reinterpret_cast<FakeObject*>(object);
        // An inactive object answers false just as one without the method does, so both end in the
        // same "does not have receiver" line.
        if (!fake->active)
            return false;
        bool has = false;
        for (const std::string& m : fake->methods)
            has = has || m == method;
        if (!has)
            return false;
        // The method stays empty until the script has run, and the record is stored last. A script
        // that queues more messages therefore still finds its own message recorded ahead of them.
        Received received{ NameOf(object), std::string(), AsFake(argument) };
        if (gOnReceive)
            gOnReceive(received);
        // Read after the script ran, as a real send does when it goes on to the next script.
        received.method = method;
        gReceived.push_back(received);
        return true;
    },
    [](int value) { FakeManaged m; m.kind = FakeManaged::kInt; m.i = value; return Make(m); },
    [](float value) { FakeManaged m; m.kind = FakeManaged::kFloat; m.f = value; return Make(m); },
    [](const char* text) { FakeManaged m; m.kind = FakeManaged::kString; m.s = text; return Make(m); },
    [](int length) {
        FakeManaged m;
        m.kind = FakeManaged::kArray;
        // Slots start as null, so an element that is never set, or is set to null, can be told
        // from a converted one.
        m.elements.assign(size_t(length), nullptr);
        return Make(m);
    },
    [](MonoObject* array, int index, MonoObject* element) {
        // at() throws on an index outside the length the array was created with, so a wrong index
        // fails the test.
        reinterpret_cast<FakeManaged*>(array)->elements.at(size_t(index)) = AsFake(element);
    },
};

class PluginMessageQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fakes must be in place before the draining pass below, which may deliver messages
        // that an earlier test left in the shared queue.
        SetPluginMessageHooks(kFakeHooks);
        gObjects.clear();
        gObjects["Cube"].methods = { "OnText", "Other" };
        gReceived.clear();
        gLookups.clear();
        // Cleared before the drain, so an old callback cannot run on a leftover message and queue
        // new ones.
        gOnReceive = nullptr;
        // Nothing left over from another test.
        testing::internal::CaptureStdout();
        DispatchPluginMessages(GetPluginMessageQueue());
        testing::internal::GetCapturedStdout();
        // Cleared a second time because the drain itself may have added records.
        gReceived.clear();
        gLookups.clear();
    }
    void TearDown() override
    {
        // The hooks go first, so nothing can make new values while gManaged is being emptied.
        SetPluginMessageHooks(PluginMessageHooks{});
        gManaged.clear();
    }

    // Runs one pass and returns what it printed; an empty string means that no message was
    // reported as undeliverable.
    std::string Dispatch()
    {
        testing::internal::CaptureStdout();
        DispatchPluginMessages(GetPluginMessageQueue());
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(PluginMessageQueueTest, MessageFromAWorkerThreadArrivesInTheNextFrame)
{
    std::thread worker([] { QueuePluginMessage("Cube", "OnText", "hello from a plugin"); });
    // Joining first makes sure the message is in the queue, so the empty record below shows that
    // queuing alone delivers nothing.
    worker.join();
    EXPECT_TRUE(gReceived.empty());

    EXPECT_EQ(Dispatch(), "");
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].object, "Cube");
    EXPECT_EQ(gReceived[0].method, "OnText");
    ASSERT_NE(gReceived[0].argument, nullptr);
    EXPECT_EQ(gReceived[0].argument->kind, FakeManaged::kString);
    EXPECT_EQ(gReceived[0].argument->s, "hello from a plugin");

    // Delivered once only.
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(gReceived.size(), 1u);
}

TEST_F(PluginMessageQueueTest, UnknownObjectAndMissingMethodArePrinted)
{
    gObjects["Sleeping"].active = false;
    gObjects["Sleeping"].methods = { "OnText" };
    QueuePluginMessage("Nope", "OnText", "x");
    QueuePluginMessage("Cube", "Missing", "x");
    QueuePluginMessage("Sleeping", "OnText", "x");
    // Null names are taken as empty texts, which is why the last expected line has two spaces
    // between "object" and "not".
    QueuePluginMessage(nullptr, nullptr, nullptr);
    EXPECT_EQ(Dispatch(), "SendMessage: object Nope not found!\n"
                          "SendMessage: object Cube does not have receiver for function Missing!\n"
                          "SendMessage: object Sleeping does not have receiver for function OnText!\n"
                          "SendMessage: object  not found!\n");
    EXPECT_TRUE(gReceived.empty());
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(PluginMessageQueueTest, WithoutHooksNothingIsFound)
{
    // With empty hooks even Cube, which is in gObjects, cannot be looked up; the message is
    // reported and the pass must not call a null hook.
    SetPluginMessageHooks(PluginMessageHooks{});
    QueuePluginMessage("Cube", "OnText", "x");
    EXPECT_EQ(Dispatch(), "SendMessage: object Cube not found!\n");
}

TEST_F(PluginMessageQueueTest, OrderNamesAndEmptyTexts)
{
    gObjects["/Root/Child"].methods = { "OnText" };
    QueuePluginMessage("Cube", "OnText", "first");
    QueuePluginMessage("/Root/Child", "OnText", nullptr);
    QueuePluginMessage("Cube", "Other", "");
    QueuePluginMessage("Cube", "OnText", "last");
    EXPECT_EQ(Dispatch(), "");

    // Four messages give four lookups in queue order: the object is looked up anew for each
    // message, and a path such as /Root/Child is passed on unchanged.
    EXPECT_EQ(gLookups, (std::vector<std::string>{ "Cube", "/Root/Child", "Cube", "Cube" }));
    ASSERT_EQ(gReceived.size(), 4u);
    EXPECT_EQ(gReceived[0].argument->s, "first");
    EXPECT_EQ(gReceived[1].object, "/Root/Child");
    // A null text arrives as an empty string value, not as a null argument.
    EXPECT_EQ(gReceived[1].argument->kind, FakeManaged::kString);
    EXPECT_EQ(gReceived[1].argument->s, "");
    EXPECT_EQ(gReceived[2].method, "Other");
    EXPECT_EQ(gReceived[2].argument->s, "");
    EXPECT_EQ(gReceived[3].argument->s, "last");
}

TEST_F(PluginMessageQueueTest, MessagesQueuedByAReceiverArriveInTheSamePass)
{
    gOnReceive = [](const Received& r) {
        // Enough to move the queue's storage while the pass runs.
        if (r.argument->s == "start")
            for (int i = 0; i < 100; ++i)
                QueuePluginMessage("Cube", "Other", std::to_string(i).c_str());
    };
    QueuePluginMessage("Cube", "OnText", "start");
    EXPECT_EQ(Dispatch(), "");
    // The start message plus its 100 followers, all within one pass; message i is therefore at
    // index i + 1.
    ASSERT_EQ(gReceived.size(), 101u);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(gReceived[size_t(i) + 1].method, "Other");
        EXPECT_EQ(gReceived[size_t(i) + 1].argument->s, std::to_string(i));
    }
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(gReceived.size(), 101u);
}

TEST_F(PluginMessageQueueTest, MessagesFromOtherThreadsDuringAPassWaitForTheNext)
{
    // The callback cannot capture, but it can use a static. The pointer leads to the local thread,
    // which must be joined before it goes out of scope.
    static std::thread* other = nullptr;
    std::thread worker;
    other = &worker;
    gOnReceive = [](const Received& r) {
        if (r.argument->s == "start")
            *other = std::thread([] { QueuePluginMessage("Cube", "Other", "later"); });
    };
    QueuePluginMessage("Cube", "OnText", "start");
    EXPECT_EQ(Dispatch(), "");
    worker.join();
    // This holds whether the worker queued its message during the pass or after it: the pass that
    // was running must not pick it up. After the join the message is surely queued, so the next
    // pass delivers it.
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(Dispatch(), "");
    ASSERT_EQ(gReceived.size(), 2u);
    EXPECT_EQ(gReceived[1].argument->s, "later");
}

// Builds depth arrays inside one another, each holding 0.25 and the next level, with the integer
// 42 innermost. Nested(1) is the array { 0.25, 42 }.
PluginMessageValue Nested(int depth)
{
    PluginMessageValue value;
    if (depth == 0)
    {
        value.kind = PluginMessageValue::kInteger;
        value.intValue = 42;
        return value;
    }
    value.kind = PluginMessageValue::kArray;
    PluginMessageValue f;
    f.kind = PluginMessageValue::kFloat;
    f.floatValue = 0.25f;
    value.elements.push_back(f);
    value.elements.push_back(Nested(depth - 1));
    return value;
}

TEST_F(PluginMessageQueueTest, ValuesConvertAndArraysNestTenLevels)
{
    PluginMessage message;
    message.objectName = PluginText("Cube");
    message.methodName = PluginText("OnText");
    // Twelve arrays are two more than the ten that convert, so the limit is met before the
    // innermost integer.
    message.argument = Nested(12);
    QueuePluginMessages(GetPluginMessageQueue(), 1, &message);
    EXPECT_EQ(Dispatch(), "");
    ASSERT_EQ(gReceived.size(), 1u);

    const FakeManaged* level = gReceived[0].argument;
    for (int depth = 1; depth <= 10; ++depth)
    {
        SCOPED_TRACE(depth);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->kind, FakeManaged::kArray);
        ASSERT_EQ(level->elements.size(), 2u);
        // Down to the ninth array both elements convert. The tenth still becomes an array of
        // length 2, but its elements would lie one level too deep, so even the plain float is
        // null.
        if (depth < 10)
        {
            ASSERT_NE(level->elements[0], nullptr);
            EXPECT_EQ(level->elements[0]->kind, FakeManaged::kFloat);
            EXPECT_EQ(level->elements[0]->f, 0.25f);
        }
        else
            EXPECT_EQ(level->elements[0], nullptr);
        level = level->elements[1];
    }
    EXPECT_EQ(level, nullptr);

    // The depth count is back at rest: a shallow value converts whole.
    MonoObject* shallow = ConvertPluginValue(Nested(1));
    ASSERT_NE(shallow, nullptr);
    ASSERT_EQ(AsFake(shallow)->elements.size(), 2u);
    ASSERT_NE(AsFake(shallow)->elements[1], nullptr);
    EXPECT_EQ(AsFake(shallow)->elements[1]->i, 42);

    PluginMessageValue none;
    EXPECT_EQ(none.kind, PluginMessageValue::kNone);
    EXPECT_EQ(ConvertPluginValue(none), nullptr);
    PluginMessageValue unknown;
    // A kind the converter does not know gives null, as kNone does.
    unknown.kind = 77;
    EXPECT_EQ(ConvertPluginValue(unknown), nullptr);
}

TEST_F(PluginMessageQueueTest, CopiesOwnTheirTexts)
{
    std::string name = "Cube";
    std::string text = "original";
    PluginMessage message;
    message.objectName = PluginText(name.c_str());
    message.methodName = PluginText("OnText");
    message.argument.kind = PluginMessageValue::kText;
    message.argument.text = PluginText(text.c_str());
    // The text is copied into an array element, so the check covers texts nested in a value and
    // not just the top one.
    PluginMessageValue inner = message.argument;
    message.argument.kind = PluginMessageValue::kArray;
    message.argument.elements.push_back(inner);
    QueuePluginMessages(GetPluginMessageQueue(), 1, &message);
    // The source strings and the caller's own message are changed after queuing. Delivery to Cube
    // with "original" shows that the queue kept neither the character pointers nor shared
    // elements.
    name = "Nope";
    text = "changed";
    message.argument.elements[0].text = PluginText("changed too");
    EXPECT_EQ(Dispatch(), "");
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].argument->elements.at(0)->s, "original");
}

TEST_F(PluginMessageQueueTest, RandomMessagesAreEachHandledOnce)
{
    // A fixed seed gives the same 300 messages on each run, so a failure can be repeated.
    std::mt19937 random(99);
    auto randomText = [&random] {
        std::string s;
        for (size_t n = random() % 12; n > 0; --n)
            s += char(1 + random() % 255);
        return s;
    };
    int expectedDeliveries = 0;
    int expectedReports = 0;
    for (int i = 0; i < 300; ++i)
    {
        bool known = random() % 2 == 0;
        std::string object = known ? "Cube" : randomText();
        std::string method = random() % 2 ? "OnText" : randomText();
        // Mirrors the dispatch rules: an empty or unknown object is reported, and a known one
        // receives just the methods that SetUp gave it. Random text that happens to spell a real
        // name is counted rightly too.
        if (object.empty() || gObjects.count(object) == 0)
            ++expectedReports;
        else if (method == "OnText" || method == "Other")
            ++expectedDeliveries;
        else
            ++expectedReports;
        QueuePluginMessage(object.c_str(), method.c_str(), randomText().c_str());
    }
    std::string output = Dispatch();
    EXPECT_EQ(int(gReceived.size()), expectedDeliveries);
    int reports = 0;
    // The marker has 13 characters and a random text at most 11, so a printed name cannot be
    // mistaken for another report.
    for (size_t at = output.find("SendMessage: "); at != std::string::npos; at = output.find("SendMessage: ", at + 1))
        ++reports;
    EXPECT_EQ(reports, expectedReports);
}
}
