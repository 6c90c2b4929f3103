/*
 * Checks how messages are declared, numbered, delivered to components and packed with a parameter.
 * The fixture builds game objects from lists of class IDs, and the test components append what
 * they receive to one shared event list. A test usually clears that list after building its
 * object, sends a message and compares the recorded names in delivery order. The numbering tests
 * instead walk the list of declared identifiers and compare it with a table of expected rows. Both
 * the handler and the declaration list outlive a single test, so a test that adds declarations has
 * to take them out again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
class MessageFixture : public ::testing::Test
{
protected:
    // Runs before each test, so the engine initialisation has to tolerate repeated calls. The
    // event list is shared between tests and would otherwise still hold the previous test's
    // entries.
    void SetUp() override
    {
        InitializeGameObjectTestEngine();
        ComponentEvents().clear();
    }
    // The tests rely on the components taking the order of the list: with { 212, 4, 213 },
    // GetComponentAtIndex(1) is the component of class 4.
    GameObject* Make(std::initializer_list<int> classIDs)
    {
        return m_Created.Add(NewGameObject("Receiver", classIDs));
    }
    // Drops the instance IDs and values, so that order and number of deliveries can be compared
    // with a literal list in one step.
    std::vector<std::string> EventNames()
    {
        std::vector<std::string> names;
        for (const ComponentEvent& event : ComponentEvents())
            names.push_back(event.what);
        return names;
    }

    CreatedGameObjects m_Created;
};

struct ExpectedMessage
{
    // The address of the declared constant, compared by identity with the entry in the declaration
    // list.
    const MessageIdentifier* message;
    const char* name;
    // Compared as a whole number: a row with 5 expects bits 4 and 1 to be set and no others.
    int options;
    int parameter;
    // Null means that the identifier's own pointer must be null; an empty string would not match.
    const char* scriptParameter;
    // Position of the name in alphabetical order among the numbered messages, starting at 0, or -1
    // for a message that gets no number. ForceRecreateCollider is 0 because F sorts before O, and
    // ShiftLightmapIndex comes last with 38. A new name therefore shifts the numbers of the names
    // sorted after it.
    int messageID;
};

// Every built-in message in construction order with its fields and its number.
const ExpectedMessage kExpectedMessages[] = {
    { &kEnterTrigger, "OnTriggerEnter", 1, 56, nullptr, 33 },
    { &kExitTrigger, "OnTriggerExit", 1, 56, nullptr, 34 },
    { &kStayTrigger, "OnTriggerStay", 1, 56, nullptr, 35 },
    { &kEnterCollision, "OnCollisionEnter", 1, 100004, nullptr, 6 },
    { &kExitCollision, "OnCollisionExit", 1, 100004, nullptr, 7 },
    { &kStayCollision, "OnCollisionStay", 1, 100004, nullptr, 8 },
    { &kJointBreak, "OnJointBreak", 1, 100002, nullptr, 20 },
    { &kTransformChanged, "OnTransformChanged", 0, 100000, nullptr, 32 },
    { &kParticleCollisionEvent, "OnParticleCollision", 1, 1, nullptr, 24 },
    { &kDidModifyMeshValidity, "OnDidModifyMeshValidity", 0, 0, nullptr, 15 },
    { &kDidDeleteMesh, "OnDidModifyMeshDelete", 0, 0, nullptr, 14 },
    { &kDidModifyBounds, "OnDidModifyMeshBounds", 0, 0, nullptr, 13 },
    { &kDidModifyMesh, "OnDidModifyMesh", 0, 0, nullptr, 12 },
    { &kLayersChanged, "OnLayersChanged", 0, 0, nullptr, 21 },
    { &kDestroyedComponent, "OnDestroyedComponent", 2, 0, nullptr, -1 },
    { &kDidAddComponent, "OnDidAddComponent", 0, 2, nullptr, 11 },
    { &kBecameVisible, "OnBecameVisible", 1, 0, nullptr, 5 },
    { &kBecameInvisible, "OnBecameInvisible", 1, 0, nullptr, 4 },
    { &kWillRenderObject, "OnWillRenderObject", 5, 0, nullptr, 36 },
    { &kPreCull, "OnPreCull", 5, 0, nullptr, 28 },
    { &kPostRender, "OnPostRender", 5, 0, nullptr, 27 },
    { &kPreRender, "OnPreRender", 5, 0, nullptr, 29 },
    { &kControllerColliderHit, "OnControllerColliderHit", 1, 100003, nullptr, 10 },
    { &kForceRecreateCollider, "ForceRecreateCollider", 0, 0, nullptr, 0 },
    { &kShiftLightmapIndex, "ShiftLightmapIndex", 1, 100000, nullptr, 38 },
    { &kServerInitialized, "OnServerInitialized", 1, 100000, "NetworkPlayer", 30 },
    { &kPlayerConnected, "OnPlayerConnected", 1, 100000, "NetworkPlayer", 25 },
    { &kConnectedToServer, "OnConnectedToServer", 1, 0, nullptr, 9 },
    { &kPlayerDisconnected, "OnPlayerDisconnected", 1, 100000, "NetworkPlayer", 26 },
    { &kDisconnectedFromServer, "OnDisconnectedFromServer", 1, 100000, "NetworkDisconnection", 17 },
    { &kFailedToConnect, "OnFailedToConnect", 1, 100000, "NetworkConnectionError", 18 },
    { &kFailedToConnectToMasterServer, "OnFailedToConnectToMasterServer", 1, 100000, "NetworkConnectionError", 19 },
    { &kDisconnectedFromMasterServer, "OnDisconnectedFromMasterServer", 1, 100000, "NetworkDisconnection", 16 },
    { &kMasterServerEvent, "OnMasterServerEvent", 1, 100000, "MasterServerEvent", 23 },
    { &kLevelWasLoaded, "OnLevelWasLoaded", 1, 100000, nullptr, 22 },
    { &kApplicationPause, "OnApplicationPause", 1, 100001, nullptr, 2 },
    { &kApplicationFocus, "OnApplicationFocus", 1, 100001, nullptr, 1 },
    { &kApplicationQuit, "OnApplicationQuit", 1, 0, nullptr, 3 },
    { &kTerrainChanged, "OnTerrainChanged", 1, 100000, "TerrainChangedFlags", 31 },
    { &kSetLightmapIndex, "SetLightmapIndex", 1, 100000, nullptr, 37 },
};

TEST_F(MessageFixture, TheBuiltInMessagesAreDeclaredInOrderAndNumberedByName)
{
    const MessageIdentifier::RegisteredMessages& registered = MessageIdentifier::GetRegisteredMessages();
    // An assertion that stops the test, because the loop below indexes the first 40 entries. More
    // entries are accepted here.
    ASSERT_GE(registered.size(), 40u);
    MessageHandler& handler = GetMessageHandler();
    // The table has 40 rows, and OnDestroyedComponent has no number, which leaves 39 numbers from
    // 0 to 38.
    EXPECT_EQ(39, handler.GetMessageCount());
    for (size_t i = 0; i < 40; i++)
    {
        const ExpectedMessage& expected = kExpectedMessages[i];
        SCOPED_TRACE(expected.name);
        // Ties the declaration list to the table order, so moving a declaration needs the same
        // move in the table.
        EXPECT_EQ(expected.message, registered[i]);
        EXPECT_STREQ(expected.name, expected.message->messageName);
        EXPECT_EQ(expected.options, expected.message->options);
        EXPECT_EQ(expected.parameter, expected.message->parameterClassId);
        // The null case needs its own branch because it checks for a null pointer and not for
        // equal text.
        if (expected.scriptParameter)
            EXPECT_STREQ(expected.scriptParameter, expected.message->scriptParamName);
        else
            EXPECT_EQ(nullptr, expected.message->scriptParamName);
        EXPECT_EQ(expected.messageID, expected.message->messageID);
        // The handler's lookups take a number, so the row with -1 is left out here and checked by
        // name after the loop.
        if (expected.messageID >= 0)
        {
            EXPECT_STREQ(expected.name, handler.MessageIDToName(expected.messageID));
            EXPECT_EQ(expected.parameter, handler.MessageIDToParameter(expected.messageID));
            MessageIdentifier copy = handler.MessageIDToMessageIdentifier(expected.messageID);
            EXPECT_STREQ(expected.name, copy.messageName);
            EXPECT_EQ(expected.messageID, copy.messageID);
            EXPECT_EQ(expected.options, copy.options);
            // Closes the circle: number to name above, and name back to the same number here.
            EXPECT_EQ(expected.messageID, handler.MessageNameToIndex(expected.name));
        }
    }
    EXPECT_EQ(-1, handler.MessageNameToIndex("OnDestroyedComponent"));
    // 39 is the first number past the end, since the valid ones run from 0 to 38. An unknown
    // number gives an empty name or an identifier numbered -1, not a null pointer.
    EXPECT_STREQ("", handler.MessageIDToName(39));
    EXPECT_EQ(-1, handler.MessageIDToMessageIdentifier(-1).messageID);
    // Copies of identifiers are not declarations.
    size_t count = registered.size();
    // Copying keeps the assigned number, 32, but must not add an entry, or lookups that return
    // identifiers by value would grow the declaration list.
    MessageIdentifier copy = kTransformChanged;
    EXPECT_EQ(count, MessageIdentifier::GetRegisteredMessages().size());
    EXPECT_EQ(32, copy.messageID);
}

// Class 212 handles the message itself, 213 receives it through its base, and 214 has registered a
// handler of its own. Classes 4 and 2 have none, which shows that HasMessage does not simply
// answer yes.
TEST_F(MessageFixture, ADerivedClassReceivesWhatItsBaseReceivesUnlessItRegisteredItsOwn)
{
    MessageHandler& handler = GetMessageHandler();
    EXPECT_TRUE(handler.HasMessage(kLayersChanged.messageID, 212));
    EXPECT_TRUE(handler.HasMessage(kLayersChanged.messageID, 213));
    EXPECT_TRUE(handler.HasMessage(kLayersChanged.messageID, 214));
    EXPECT_FALSE(handler.HasMessage(kLayersChanged.messageID, 4));
    EXPECT_FALSE(handler.HasMessage(kLayersChanged.messageID, 2));

    GameObject* gameObject = Make({ 212, 213, 214 });
    // Discards whatever building the object recorded, so that the comparison below sees just the
    // send.
    ComponentEvents().clear();
    gameObject->SendMessage(kLayersChanged, 0, kMessageParameterNone);
    // One event per component, in component order. The third component records its own handler's
    // name and not the base's as well.
    EXPECT_EQ((std::vector<std::string>{ "LayersChanged", "LayersChanged", "LayersChangedOverride" }), EventNames());
    // The override replaces only the message it registered.
    ComponentEvents().clear();
    MessageData paused = MessageData::FromBool(true);
    gameObject->SendMessageToComponents(kApplicationPause, paused);
    // The third event belongs to class 214, which still gets the pause message through its base
    // although it replaced the layer message. The true sent above arrives there as 1.
    EXPECT_EQ(3u, EventsNamed("ApplicationPause").size());
    EXPECT_EQ(1, EventsNamed("ApplicationPause")[2].second);
}

// Class 215 registered a handler whose parameter type differs from the message's, so that
// registration is reported and dropped. Class 216 accepts any type and gets both messages.
TEST_F(MessageFixture, ParameterTypesMustMatchUnlessTheClassAcceptsAny)
{
    MessageHandler& handler = GetMessageHandler();
    // The whole text is compared, numbers included: 215 is the class, 100002 the type its handler
    // asked for and 100000 the type the message declares.
    const std::string text = "The message: OnTransformChanged in the class with classID: 215 uses a parameter type that is different from the message's parameter type: 100002 != 100000.";
    size_t reported = 0;
    // The mismatch is reported while the handlers are set up, before this test body runs, so the
    // startup log is searched instead of a local recorder.
    for (const LogRecorder::Entry& entry : StartupLog())
    {
        if (entry.message != text)
            continue;
        reported++;
        EXPECT_EQ(LogType_Error, entry.type);
    }
    // Exactly one report: repeated initialisation by other tests must not register the classes
    // again.
    EXPECT_EQ(1u, reported);
    EXPECT_FALSE(handler.HasMessage(kTransformChanged.messageID, 215));
    EXPECT_TRUE(handler.HasMessage(kTransformChanged.messageID, 216));
    EXPECT_TRUE(handler.HasMessage(kJointBreak.messageID, 216));

    GameObject* gameObject = Make({ 215, 216 });
    ComponentEvents().clear();
    MessageData breakForce = MessageData::FromFloat(250.0f);
    gameObject->SendMessageToComponents(kJointBreak, breakForce);
    gameObject->SendMessage(kTransformChanged, 3, kMessageParameterInt);
    // Both entries come from class 216. The component of class 215 is on the same object and
    // records nothing for either send.
    EXPECT_EQ((std::vector<std::string>{ "AnyJointBreak", "AnyTransformChanged" }), EventNames());
    // The payload keeps its kind on the way: the float 250.0 is recorded as 250, and the integer 3
    // stays 3.
    EXPECT_EQ(250, ComponentEvents()[0].value);
    EXPECT_EQ(3, ComponentEvents()[1].value);
}

// A general handler takes messages by their options and not by a registration for each. In the
// table above OnBecameVisible has options 1 and OnWillRenderObject 5, which both contain bit 1,
// while the two refused messages have options 0.
TEST_F(MessageFixture, AGeneralHandlerReceivesOnlyTheMessagesMarkedForScripts)
{
    MessageHandler& handler = GetMessageHandler();
    EXPECT_TRUE(handler.HasMessage(kBecameVisible.messageID, 217));
    EXPECT_TRUE(handler.HasMessage(kWillRenderObject.messageID, 217));
    EXPECT_FALSE(handler.HasMessage(kLayersChanged.messageID, 217));
    EXPECT_FALSE(handler.HasMessage(kTransformChanged.messageID, 217));

    GameObject* gameObject = Make({ 217, 212 });
    // The cast relies on 217 being first in the list above.
    GeneralHandlerComponent* script = static_cast<GeneralHandlerComponent*>(gameObject->GetComponentAtIndex(0));
    ComponentEvents().clear();
    gameObject->SendMessage(kBecameVisible, 0, kMessageParameterNone);
    gameObject->SendMessage(kLayersChanged, 0, kMessageParameterNone);
    // Each send reaches one of the two components: the general handler does not see the layer
    // message, and class 212 has no handler for visibility.
    EXPECT_EQ((std::vector<std::string>{ "General:OnBecameVisible", "LayersChanged" }), EventNames());
    // One general handler serves many messages, so it is told the number of the message it
    // receives.
    EXPECT_EQ(kBecameVisible.messageID, ComponentEvents()[0].value);

    // Whether anyone will handle a message asks the general handler's check.
    EXPECT_FALSE(gameObject->WillHandleMessage(kBecameVisible));
    // Delivery and this question differ: the message was delivered above with the list empty, yet
    // WillHandleMessage said false. Adding the name turns the answer to true.
    script->handles.push_back("OnBecameVisible");
    EXPECT_TRUE(gameObject->WillHandleMessage(kBecameVisible));
    // Class 212 answers for this one through its registered handler, with no entry in the general
    // handler's list. The message on the next line has no taker on this object.
    EXPECT_TRUE(gameObject->WillHandleMessage(kLayersChanged));
    EXPECT_FALSE(gameObject->WillHandleMessage(kForceRecreateCollider));
}

TEST_F(MessageFixture, AComponentsMessageReachesItsWholeGameObjectItselfIncluded)
{
    GameObject* gameObject = Make({ 212, 4, 213 });
    Component* sender = gameObject->GetComponentAtIndex(0);
    ComponentEvents().clear();
    MessageData none;
    sender->SendMessageToGameObject(kLayersChanged, none);
    // Two events for three components, because class 4 in the middle has no handler. Stopping on a
    // mismatch protects the indexing below.
    ASSERT_EQ(2u, ComponentEvents().size());
    EXPECT_EQ(sender->GetInstanceID(), ComponentEvents()[0].instanceID);
    EXPECT_EQ(gameObject->GetComponentAtIndex(2)->GetInstanceID(), ComponentEvents()[1].instanceID);

    // A component without a game object has nowhere to send to, so even the sender itself gets
    // nothing.
    ScopedObject<TestComponent> loose;
    ComponentEvents().clear();
    loose->SendMessageToGameObject(kLayersChanged, none);
    EXPECT_TRUE(ComponentEvents().empty());
    // One object of any class: only when its class handles the message.
    SendMessageToObject(*loose, kLayersChanged, none);
    SendMessageToObject(*gameObject->GetComponentAtIndex(1), kLayersChanged, none);
    SendMessageToObject(*gameObject, kLayersChanged, none);
    // Three direct sends give one event, from the loose component. The component of class 4 and
    // the game object itself have no handler for the message and are passed over silently.
    EXPECT_EQ((std::vector<std::string>{ "LayersChanged" }), EventNames());
}

// OnDestroyedComponent has number -1, so there is no handler slot to look up. Sending it logs an
// error and delivers nothing, even to a component that handles other messages.
TEST_F(MessageFixture, AMessageWithoutANumberIsNotSent)
{
    GameObject* gameObject = Make({ 212 });
    ComponentEvents().clear();
    LogRecorder log;
    gameObject->SendMessage(kDestroyedComponent, 0, kMessageParameterNone);
    EXPECT_TRUE(ComponentEvents().empty());
    EXPECT_EQ(1u, log.Count("The message OnDestroyedComponent can not be sent: the message handlers are not initialized"));
    EXPECT_FALSE(gameObject->WillHandleMessage(kDestroyedComponent));
}

TEST_F(MessageFixture, ConflictingDeclarationsOfOneNameAreReported)
{
    MessageIdentifier::RegisteredMessages& registered = MessageIdentifier::GetRegisteredMessages();
    size_t before = registered.size();
    LogRecorder log;
    {
        // Constructing an identifier declares it. The first three each clash with a built-in
        // message in one respect: parameter type, options, then script parameter name. The fourth
        // repeats its built-in message exactly.
        MessageIdentifier otherParameter("OnTriggerEnter", MessageIdentifier::kSendToScripts, kMessageParameterInt);
        MessageIdentifier otherOptions("OnLayersChanged", MessageIdentifier::kSendToScripts);
        MessageIdentifier otherScriptName("OnPlayerConnected", MessageIdentifier::kSendToScripts, kMessageParameterInt, "OtherName");
        MessageIdentifier same("OnBecameVisible", MessageIdentifier::kSendToScripts);
        ASSERT_EQ(before + 4, registered.size());
        // Sorting merges declarations by name and reports clashes as it does so. The four extra
        // ones reuse existing names, so the result still has 39 entries.
        MessageIdentifier::SortedMessages sorted = MessageIdentifier::GetSortedMessages(false);
        EXPECT_EQ(39u, sorted.size());
        EXPECT_STREQ("ForceRecreateCollider", sorted.begin()->messageName);
        // The list points at the local identifiers, so they have to be taken out before the block
        // ends and destroys them.
        registered.resize(before);
    }
    EXPECT_EQ(1u, log.Count("There are conflicting definitions of the message: OnTriggerEnter. The parameter of one message has to be the same across all definitions of that message."));
    EXPECT_EQ(1u, log.Count("There are conflicting options of the message: OnLayersChanged"));
    EXPECT_EQ(1u, log.Count("There are conflicting definitions of the message: OnPlayerConnected."));
    // Three entries and no fourth: the identical redeclaration of OnBecameVisible is accepted
    // without a report.
    EXPECT_EQ(3u, log.Size());

    // Passing true selects the messages that get no number, which is the single row with -1 in the
    // table.
    MessageIdentifier::SortedMessages notifications = MessageIdentifier::GetSortedMessages(true);
    ASSERT_EQ(1u, notifications.size());
    EXPECT_STREQ("OnDestroyedComponent", notifications.begin()->messageName);
    // This second pass adds no reports, as the clashing declarations are gone from the list.
    EXPECT_EQ(3u, log.Size());
}

TEST_F(MessageFixture, MessageDataCarriesEachKindInOneWord)
{
    EXPECT_EQ(-7, MessageData::FromInt(-7).GetInt());
    EXPECT_EQ(kMessageParameterInt, MessageData::FromInt(1).type);
    EXPECT_TRUE(MessageData::FromBool(true).GetBool());
    EXPECT_FALSE(MessageData::FromBool(false).GetBool());
    // -0.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(-0.25f, MessageData::FromFloat(-0.25f).GetFloat());
    ScopedObject<TestComponent> object;
    MessageData data = MessageData::FromObject(object.get(), 2);
    EXPECT_EQ(object.get(), data.GetObject());
    // For an object the type is the class ID given by the caller, here 2. A default-built value
    // has type 0, the number the table shows for messages without a parameter.
    EXPECT_EQ(2, data.type);
    EXPECT_EQ(0, MessageData().type);
}
} // namespace
