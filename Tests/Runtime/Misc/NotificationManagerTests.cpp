/*
 * Checks how the notification manager matches a post to an observer, and how observers are
 * removed. Tests post through the manager, or by destroying a component, and then read the list
 * that RecordCall filled. That list is shared by the tests, so SetUp must empty it. Observers are
 * told apart by their user data, for which the addresses of m_First and m_Second serve; the values
 * of these two are never read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/Private/NotificationManager.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

namespace
{
struct Call
{
    Object* sender;
    void* userData;
};

std::vector<Call>& Calls()
{
    static std::vector<Call> s_Calls;
    return s_Calls;
}

void RecordCall(Object* sender, void* userData)
{
    Calls().push_back(Call{ sender, userData });
}

void RegisterNotificationManager()
{
    RegisterClass_NotificationManager();
}

class NotificationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterNotificationManager);
        // The class must be registered before it can be created by ID; the engine setup above gets
        // the registering function for that.
        m_Manager = static_cast<NotificationManager*>(Object::CreateObjectByClassID(ClassID(NotificationManager), 0, kMemBaseObject, CreateAndRegister));
        SetManager(ManagerTable::kNotificationManager, m_Manager);
        Calls().clear();
    }
    // Runs after the test body, so components scoped to the body are destroyed while the manager
    // still exists and can still post to it.
    void TearDown() override { DestroySingleObject(m_Manager); }

    NotificationManager* m_Manager = nullptr;
    int m_First = 1;
    int m_Second = 2;
};

TEST_F(NotificationFixture, TheNotificationMessagesAreNumberedAmongThemselves)
{
    EXPECT_EQ(0, kDestroyedComponent.messageID);
    EXPECT_EQ(m_Manager, GetNotificationManager());
    EXPECT_EQ(52, Object::StringToClassID("NotificationManager"));
    EXPECT_EQ(ClassID(GlobalGameManager), Object::GetSuperClassID(ClassID(NotificationManager)));
    EXPECT_STREQ("NotificationManager", m_Manager->GetName());
    // The message handler still does not number it.
    EXPECT_EQ(32, kTransformChanged.messageID);
}

TEST_F(NotificationFixture, APostReachesOnlyTheFirstObserverOfThatObject)
{
    ScopedObject<TestComponent> watched;
    ScopedObject<TestComponent> unwatched;
    m_Manager->PostNotification(kDestroyedComponent, watched.get());
    EXPECT_TRUE(Calls().empty());

    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_First, watched.get());
    // Same message and same object as the first observer, so the post from watched finds two
    // candidates and calls the one added first.
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_Second, watched.get());
    m_Manager->PostNotification(kDestroyedComponent, unwatched.get());
    m_Manager->PostNotification(kDestroyedComponent, nullptr);
    EXPECT_TRUE(Calls().empty());
    m_Manager->PostNotification(kDestroyedComponent, watched.get());
    ASSERT_EQ(1u, Calls().size());
    EXPECT_EQ(watched.get(), Calls()[0].sender);
    EXPECT_EQ(&m_First, Calls()[0].userData);

    // Removing the first lets the second answer.
    EXPECT_TRUE(m_Manager->RemoveObserver(kDestroyedComponent, &m_First));
    EXPECT_FALSE(m_Manager->RemoveObserver(kDestroyedComponent, &m_First));
    m_Manager->PostNotification(kDestroyedComponent, watched.get());
    ASSERT_EQ(2u, Calls().size());
    EXPECT_EQ(&m_Second, Calls()[1].userData);
}

TEST_F(NotificationFixture, RemovingAnUnknownObserverChangesNothing)
{
    ScopedObject<TestComponent> watched;
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_First, watched.get());
    EXPECT_FALSE(m_Manager->RemoveObserver(kDestroyedComponent, &m_Second));
    m_Manager->PostNotification(kDestroyedComponent, watched.get());
    EXPECT_EQ(1u, Calls().size());
    // Every record of the user data goes at once.
    ScopedObject<TestComponent> other;
    // One user data now has two records, on different objects. The single removal drops both, so
    // neither post below raises the count above 1.
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_First, other.get());
    EXPECT_TRUE(m_Manager->RemoveObserver(kDestroyedComponent, &m_First));
    m_Manager->PostNotification(kDestroyedComponent, watched.get());
    m_Manager->PostNotification(kDestroyedComponent, other.get());
    EXPECT_EQ(1u, Calls().size());
}

TEST_F(NotificationFixture, AnObserverOfNullHearsOnlyPostsFromNull)
{
    ScopedObject<TestComponent> component;
    // Null is matched as a sender in its own right, not as a wildcard for every object.
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_First, nullptr);
    m_Manager->PostNotification(kDestroyedComponent, component.get());
    EXPECT_TRUE(Calls().empty());
    m_Manager->PostNotification(kDestroyedComponent, nullptr);
    ASSERT_EQ(1u, Calls().size());
    EXPECT_EQ(nullptr, Calls()[0].sender);
}

// Changes the manager's records while a post is still running. It records first, so the call is
// counted even though the observer is gone afterwards.
void RemoveSelf(Object* sender, void* userData)
{
    RecordCall(sender, userData);
    GetNotificationManager()->RemoveObserver(kDestroyedComponent, userData);
}

TEST_F(NotificationFixture, ADestroyedComponentPostsAboutItself)
{
    TestComponent* component = static_cast<TestComponent*>(Object::CreateObjectByClassID(TestComponent::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    m_Manager->AddObserver(kDestroyedComponent, RemoveSelf, &m_First, component);
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_Second, component);
    DestroySingleObject(component);
    // The first observer removed itself during the post, yet the second is not called in its
    // place: one post makes at most one call. The component is gone by now, so its pointer is just
    // compared, not followed.
    ASSERT_EQ(1u, Calls().size());
    EXPECT_EQ(component, Calls()[0].sender);
    EXPECT_FALSE(m_Manager->RemoveObserver(kDestroyedComponent, &m_First));
    EXPECT_TRUE(m_Manager->RemoveObserver(kDestroyedComponent, &m_Second));

    // Without a manager in its slot nothing is posted.
    SetManager(ManagerTable::kNotificationManager, nullptr);
    TestComponent* unobserved = static_cast<TestComponent*>(Object::CreateObjectByClassID(TestComponent::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // The observer is added through m_Manager, which still exists; it is the slot that is empty.
    // So a missing call shows that the destroyed component finds the manager by its slot.
    m_Manager->AddObserver(kDestroyedComponent, RecordCall, &m_First, unobserved);
    DestroySingleObject(unobserved);
    EXPECT_EQ(1u, Calls().size());
    EXPECT_EQ(nullptr, GetNotificationManager());
}

TEST_F(NotificationFixture, OrdinaryMessagesAreRefused)
{
    ScopedObject<TestComponent> component;
    LogRecorder log;
    m_Manager->AddObserver(kLayersChanged, RecordCall, &m_First, component.get());
    m_Manager->PostNotification(kLayersChanged, component.get());
    EXPECT_FALSE(m_Manager->RemoveObserver(kLayersChanged, &m_First));
    EXPECT_TRUE(Calls().empty());
    // One line each from adding, posting and removing.
    EXPECT_EQ(3u, log.Count("OnLayersChanged is not a notification message"));
}
} // namespace
