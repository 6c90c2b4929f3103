#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/BehaviourManager.h"

// What the recording test classes did, in order.
std::vector<std::string>& EventLog();
void Record(const std::string& event);

// A behaviour that joins the managers named by its mask and records each pass as "label.Pass".
class RecordingBehaviour : public Behaviour
{
    REGISTER_DERIVED_CLASS_WITH_ID(RecordingBehaviour, Behaviour, 200)

public:
    enum
    {
        kJoinUpdate = 1,
        kJoinFixedUpdate = 2,
        kJoinLateUpdate = 4,
        kJoinSecondUpdate = 8,
    };

    RecordingBehaviour(MemLabelId label, ObjectCreationMode mode);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    std::string label = "b";
    int managers = kJoinUpdate;
    int key = -1;
    int addCount = 0;
    int removeCount = 0;
    bool flagDuringAdd = false;
    bool flagDuringRemove = true;
    std::function<void(RecordingBehaviour&)> onUpdate;
    std::function<void(RecordingBehaviour&)> onFixedUpdate;
    std::function<void(RecordingBehaviour&)> onLateUpdate;

private:
    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedUpdateNode;
    BehaviourListNode m_LateUpdateNode;
    BehaviourListNode m_SecondUpdateNode;
};

// Registers the object model, the behaviours and the frame's managers once per process.
// `registerMore` adds the test binary's own classes.
void InitializeFrameTestEngine(void (*registerMore)() = nullptr);

// An inactive game object; components are added (not activated) in order.
Vorna::GameObject* NewGameObject(const char* name);
RecordingBehaviour* AddRecordingBehaviour(Vorna::GameObject* gameObject, const std::string& label, int managers, int key = -1);
// Destroys the components, then the game object.
void DestroyGameObject(Vorna::GameObject* gameObject);

int RegisterClass_RecordingBehaviour();

// A fresh inactive game object per test, with the engine set up and the event log empty.
class GameObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeFrameTestEngine();
        EventLog().clear();
        m_GameObject = NewGameObject("go");
    }
    void TearDown() override { DestroyGameObject(m_GameObject); }

    Vorna::GameObject* m_GameObject = nullptr;
};
