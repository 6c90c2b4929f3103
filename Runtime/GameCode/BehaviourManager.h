#pragma once

#include <map>

#include "Runtime/Utilities/LinkedList.h"

class Behaviour;

typedef ListNode<Behaviour> BehaviourListNode;

// Ordered lists of behaviours walked once per pass: by key, lowest first, and in order of addition
// within a key. Additions during a pass wait on the pending list for the next pass.
class BaseBehaviourManager
{
public:
    BaseBehaviourManager() {}
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;
    // Leaves every node unlinked.
    virtual ~BaseBehaviourManager();
    virtual void Update() = 0;

    // Engine components pass key -1, script behaviours their execution order. A behaviour leaves
    // a manager by unlinking its node.
    void AddBehaviour(BehaviourListNode& node, int key);

protected:
    typedef void (Behaviour::*PassMethod)();
    void CommonUpdate(PassMethod method);

private:
    typedef List<BehaviourListNode> BehaviourList;
    struct Lists
    {
        BehaviourList members;
        BehaviourList pending;
    };
    std::map<int, Lists> m_Lists;
};

class BehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

class FixedBehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

class LateBehaviourManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// A second Update list; nothing in the engine joins it, its pass runs every frame.
class UpdateManager : public BaseBehaviourManager
{
public:
    void Update() override;
};

// The process-wide managers, made by Behaviour's class registration.
void CreateBehaviourManagers();
void DestroyBehaviourManagers();
bool AreBehaviourManagersCreated();
BaseBehaviourManager& GetBehaviourManager();
BaseBehaviourManager& GetFixedBehaviourManager();
BaseBehaviourManager& GetLateBehaviourManager();
BaseBehaviourManager& GetUpdateManager();
