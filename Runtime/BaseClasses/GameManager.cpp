/*
 * Constructs the manager base classes and takes a dying manager out of the manager table. The
 * destructor scans all slots, because a manager may sit in none or several, and a slot left set
 * would hand out a freed pointer.
 */
#include "Runtime/BaseClasses/GameManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"

GameManager::GameManager(MemLabelId label, ObjectCreationMode) : Object(label)
{
}

GameManager::~GameManager()
{
    ManagerTable& table = GetManagerTable();
    for (int slot = 0; slot < ManagerTable::kManagerCount; slot++)
    {
        if (table.managers[slot] == this)
            table.managers[slot] = NULL;
    }
}

GlobalGameManager::GlobalGameManager(MemLabelId label, ObjectCreationMode mode) : GameManager(label, mode)
{
}

LevelGameManager::LevelGameManager(MemLabelId label, ObjectCreationMode mode) : GameManager(label, mode)
{
}

IMPLEMENT_CLASS(GameManager)
IMPLEMENT_CLASS(GlobalGameManager)
IMPLEMENT_CLASS(LevelGameManager)
