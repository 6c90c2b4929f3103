#pragma once

#include <stddef.h>

#include <map>
#include <vector>

class Behaviour;
class BehaviourListNode;

// A call the pass makes without touching the behaviour: a C function taking the target and a
// place for an exception, as script runtimes' unmanaged thunks do.
typedef void (*BehaviourDirectThunk)(void* target, void** exception);
// Reports an exception a direct call left; the behaviour is null when the call destroyed it.
typedef void (*BehaviourDirectCallFailed)(Behaviour* behaviour, void* exception);

// A manager's list of one key: the entries in order, null where a node left. The pass streams
// through the slots: a slot with a direct call is made from the slot alone.
struct BehaviourSlot
{
    BehaviourListNode* node;
    Behaviour* behaviour;
    BehaviourDirectThunk thunk;
    void* target;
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
        m_Slots->slots[m_Index] = BehaviourSlot{ NULL, NULL, NULL, NULL };
        m_Slots->holes++;
        m_Slots = NULL;
        m_Thunk = NULL;
        m_Target = NULL;
    }
    // From now on the passes call thunk(target) in place of the behaviour's pass method, until
    // ClearDirectCall or the node leaves its manager. The owner clears it whenever the call would
    // no longer be what its pass method does. Only for an attached node.
    void SetDirectCall(BehaviourDirectThunk thunk, void* target)
    {
        if (m_Slots == NULL)
            return;
        m_Thunk = thunk;
        m_Target = target;
        m_Slots->slots[m_Index].thunk = thunk;
        m_Slots->slots[m_Index].target = target;
    }
    void ClearDirectCall()
    {
        if (m_Thunk == NULL)
            return;
        m_Thunk = NULL;
        m_Target = NULL;
        if (m_Slots != NULL)
        {
            m_Slots->slots[m_Index].thunk = NULL;
            m_Slots->slots[m_Index].target = NULL;
        }
    }
    bool HasDirectCall() const { return m_Thunk != NULL; }

private:
    friend class BaseBehaviourManager;
    Behaviour* m_Data;
    BehaviourSlots* m_Slots;
    size_t m_Index;
    BehaviourDirectThunk m_Thunk = NULL;
    void* m_Target = NULL;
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

    // Who reports exceptions of direct calls (the script runtime, which makes them).
    static void SetDirectCallFailedHandler(BehaviourDirectCallFailed handler);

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
