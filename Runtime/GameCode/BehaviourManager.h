#pragma once

#include <stddef.h>

#include <map>
#include <vector>

class Behaviour;
class BehaviourListNode;

// A manager's list of one key: the entries in order, null where a node left.
struct BehaviourSlot
{
    BehaviourListNode* node;
    Behaviour* behaviour;
};
struct BehaviourSlots
{
    std::vector<BehaviourSlot> slots;
    size_t holes = 0;
};

// A behaviour's membership of one manager. A node in no manager is detached; it leaves its
// manager when destroyed.
class BehaviourListNode
{
public:
    explicit BehaviourListNode(Behaviour* data = NULL) : m_Data(data), m_Slots(NULL), m_Index(0) {}
    BehaviourListNode(const BehaviourListNode&) = delete;
    BehaviourListNode& operator=(const BehaviourListNode&) = delete;
    ~BehaviourListNode() { remove_from_list(); }

    Behaviour* GetData() const { return m_Data; }
    bool is_attached() const { return m_Slots != NULL; }
    void remove_from_list()
    {
        if (m_Slots == NULL)
            return;
        m_Slots->slots[m_Index] = BehaviourSlot{ NULL, NULL };
        m_Slots->holes++;
        m_Slots = NULL;
    }

private:
    friend class BaseBehaviourManager;
    Behaviour* m_Data;
    BehaviourSlots* m_Slots;
    size_t m_Index;
};

// Ordered lists of behaviours walked once per pass: by key, lowest first, and in order of addition
// within a key. Additions during a pass wait on the pending list for the next pass.
class BaseBehaviourManager
{
public:
    BaseBehaviourManager() {}
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;
    // Leaves every node detached.
    virtual ~BaseBehaviourManager();
    virtual void Update() = 0;

    // Engine components pass key -1, script behaviours their execution order. A behaviour leaves
    // a manager by detaching its node.
    void AddBehaviour(BehaviourListNode& node, int key);

protected:
    typedef void (Behaviour::*PassMethod)();
    void CommonUpdate(PassMethod method);

private:
    struct Lists
    {
        BehaviourSlots members;
        BehaviourSlots pending;
    };
    static void Append(BehaviourSlots& slots, BehaviourListNode& node);
    // Moves the pending nodes to the end of the members, closing the holes left in both.
    static void Merge(Lists& lists);
    std::map<int, Lists> m_Lists;
    int m_PassDepth = 0;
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
