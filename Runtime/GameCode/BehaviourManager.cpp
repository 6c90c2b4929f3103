#include "Runtime/GameCode/BehaviourManager.h"

#include "Runtime/GameCode/Behaviour.h"

namespace
{
BaseBehaviourManager* s_BehaviourManager = NULL;
BaseBehaviourManager* s_FixedBehaviourManager = NULL;
BaseBehaviourManager* s_LateBehaviourManager = NULL;
BaseBehaviourManager* s_UpdateManager = NULL;
} // namespace

BaseBehaviourManager::~BaseBehaviourManager()
{
    for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
    {
        i->second.members.clear();
        i->second.pending.clear();
    }
}

void BaseBehaviourManager::AddBehaviour(BehaviourListNode& node, int key)
{
    m_Lists[key].pending.push_back(node);
}

void BaseBehaviourManager::CommonUpdate(PassMethod method)
{
    for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
        i->second.members.append(i->second.pending);

    // Keys added during the pass have only pending nodes, so the walk may meet them safely.
    for (std::map<int, Lists>::iterator i = m_Lists.begin(); i != m_Lists.end(); ++i)
    {
        BehaviourList& members = i->second.members;
        BehaviourList remaining;
        remaining.append(members);
        // A node removed or destroyed by a call simply leaves `remaining` and is not reached.
        while (!remaining.empty())
        {
            BehaviourListNode& node = remaining.front();
            members.push_back(node);
            ((*node.GetData()).*method)();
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
