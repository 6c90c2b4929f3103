/*
 * Runs the per-frame passes over registered behaviours, in key order. A node enters through the
 * pending list of its key, and the next outermost pass merges it into the members before walking
 * them. Leaving only blanks the node's slot, so slot positions stay fixed while a walk is running,
 * and the following merge closes the gaps. Each concrete manager picks the Behaviour method its
 * pass calls, unless a slot carries a direct thunk. The four global managers must be created
 * before their getters are used.
 */
#include "Runtime/GameCode/BehaviourManager.h"

#include "Runtime/GameCode/Behaviour.h"

namespace
{
BaseBehaviourManager* s_BehaviourManager = NULL;
BaseBehaviourManager* s_FixedBehaviourManager = NULL;
BaseBehaviourManager* s_LateBehaviourManager = NULL;
BaseBehaviourManager* s_UpdateManager = NULL;
BehaviourDirectCallFailed s_DirectCallFailed = NULL;
} // namespace

void BaseBehaviourManager::SetDirectCallFailedHandler(BehaviourDirectCallFailed handler)
{
    s_DirectCallFailed = handler;
}

BaseBehaviourManager::~BaseBehaviourManager()
{
    for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
    {
        // Nodes can outlive the manager. Clearing their list pointer keeps their own destructors
        // from writing into slots that are gone.
        for (BehaviourSlots* slots : { &i->second.members, &i->second.pending })
            for (BehaviourSlot& slot : slots->slots)
                if (slot.node != NULL)
                    slot.node->m_Slots = NULL;
    }
}

// The node must not be in a list at this point, because its old slot would keep pointing at it.
// Pointer and index have to match the new slot, since remove_from_list and SetDirectCall write
// through them.
void BaseBehaviourManager::Append(BehaviourSlots& slots, BehaviourListNode& node)
{
    node.m_Slots = &slots;
    node.m_Index = slots.slots.size();
    slots.slots.push_back(BehaviourSlot{ &node, node.GetData(), node.m_Thunk, node.m_Target });
}

void BaseBehaviourManager::AddBehaviour(BehaviourListNode& node, int key)
{
    Lists& lists = m_Lists[key];
    // Grown first, so that a failed allocation leaves the node where it was.
    std::vector<BehaviourSlot>& pending = lists.pending.slots;
    // Capacity goes 16, 32, 64 and so on.
    if (pending.size() == pending.capacity())
        pending.reserve(pending.empty() ? 16 : 2 * pending.size());
    // Adding a node again moves it to the end of the order and drops its direct call.
    node.remove_from_list();
    Append(lists.pending, node);
}

void BaseBehaviourManager::Merge(Lists& lists)
{
    std::vector<BehaviourSlot>& members = lists.members.slots;
    if (lists.members.holes != 0)
    {
        // Compacts in place and keeps the order: with slots A, hole, C, the last node moves to
        // slot 1 and its index is updated to 1.
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); i++)
        {
            if (members[i].node == NULL)
                continue;
            members[i].node->m_Index = kept;
            members[kept++] = members[i];
        }
        members.resize(kept);
        lists.members.holes = 0;
    }
    std::vector<BehaviourSlot>& pending = lists.pending.slots;
    members.reserve(members.size() + pending.size() - lists.pending.holes);
    for (BehaviourSlot& slot : pending)
        if (slot.node != NULL)
            Append(lists.members, *slot.node);
    pending.clear();
    lists.pending.holes = 0;
}

// Merging only at depth 0 means that a behaviour which leaves and rejoins during a pass is not
// called again until the next outermost pass.
void BaseBehaviourManager::CommonUpdate(PassMethod method)
{
    // A pass run from inside a pass walks the lists as they are: the outer walk's indices stay valid.
    if (m_PassDepth == 0)
    {
        for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
            Merge(i->second);
    }
    struct Depth
    {
        // Being a destructor, the decrement also happens if a call throws; a depth stuck above 0
        // would stop all later merges.
        int& depth;
        explicit Depth(int& d) : depth(d) { depth++; }
        ~Depth() { depth--; }
    } depth(m_PassDepth);
    // Keys added during the pass have only pending nodes, so the walk may meet them safely.
    for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
    {
        // Nothing joins the members during a pass, so the entries stay where they are; a node
        // removed or destroyed by a call leaves a hole that is skipped.
        const std::vector<BehaviourSlot>& members = i->second.members.slots;
        const size_t count = members.size();
        for (size_t n = 0; n < count; n++)
        {
            const BehaviourSlot& slot = members[n];
            if (BehaviourDirectThunk thunk = slot.thunk)
            {
                void* exception = NULL;
                thunk(slot.target, &exception);
                // The slot is read again: the call may have destroyed its behaviour.
                if (exception != NULL && s_DirectCallFailed != NULL)
                    s_DirectCallFailed(members[n].behaviour, exception);
            }
            else if (Behaviour* behaviour = slot.behaviour)
                (behaviour->*method)();
        }
    }
}

void BehaviourManager::Update()
{
    CommonUpdate(&Behaviour::Update);
}

void FixedBehaviourManager::Update()
{
    CommonUpdate(&Behaviour::FixedUpdate);
}

void LateBehaviourManager::Update()
{
    CommonUpdate(&Behaviour::LateUpdate);
}

void UpdateManager::Update()
{
    CommonUpdate(&Behaviour::Update);
}

void CreateBehaviourManagers()
{
    // One pointer stands for all four, as they are created and deleted together.
    if (AreBehaviourManagersCreated())
        return;
    s_BehaviourManager = VORNA_NEW(BehaviourManager, kMemBaseObject);
    s_FixedBehaviourManager = VORNA_NEW(FixedBehaviourManager, kMemBaseObject);
    s_LateBehaviourManager = VORNA_NEW(LateBehaviourManager, kMemBaseObject);
    s_UpdateManager = VORNA_NEW(UpdateManager, kMemBaseObject);
}

void DestroyBehaviourManagers()
{
    VORNA_DELETE(s_BehaviourManager, kMemBaseObject);
    VORNA_DELETE(s_FixedBehaviourManager, kMemBaseObject);
    VORNA_DELETE(s_LateBehaviourManager, kMemBaseObject);
    VORNA_DELETE(s_UpdateManager, kMemBaseObject);
    s_BehaviourManager = s_FixedBehaviourManager = s_LateBehaviourManager = s_UpdateManager = NULL;
}

bool AreBehaviourManagersCreated()
{
    return s_BehaviourManager != NULL;
}

BaseBehaviourManager& GetBehaviourManager()
{
    return *s_BehaviourManager;
}

BaseBehaviourManager& GetFixedBehaviourManager()
{
    return *s_FixedBehaviourManager;
}

BaseBehaviourManager& GetLateBehaviourManager()
{
    return *s_LateBehaviourManager;
}

BaseBehaviourManager& GetUpdateManager()
{
    return *s_UpdateManager;
}
