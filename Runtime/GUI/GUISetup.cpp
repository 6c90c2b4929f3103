/*
 * Connects the GUI to the rest of the engine by writing function pointers into the behaviour,
 * manager, set-up and loop hook tables. The small adapters look the event manager up at each call
 * and do nothing while there is none. Emulated mouse events are turned into input events and put
 * in that manager's queue, which the loop's hook has it process; another hook has it repaint.
 */
#include "Runtime/GUI/GUISetup.h"

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/GUI/InputEvent.h"
#include "Runtime/GUI/Private/TextMeshGenerator2.h"
#include "Runtime/Input/TouchMouseEvent.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"

namespace
{
void AddToGUIList(MonoBehaviourListNode& node)
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->AddGUIBehaviour(node);
}

void* CreateGUIIDList()
{
    return new IDList();
}

void DestroyGUIIDList(void* list)
{
    delete static_cast<IDList*>(list);
}

void CopyInputEventToManaged(MonoObject* managedEvent, const void* inputEvent)
{
    if (InputEvent* record = GetManagedEventRecord(managedEvent))
        *record = *static_cast<const InputEvent*>(inputEvent);
}

void ProcessQueuedGUIEvents()
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->ProcessQueuedEvents();
}

void RepaintGUI()
{
    if (GUIEventManager* manager = GetGUIEventManagerPtr())
        manager->Repaint();
}

} // namespace

void QueueTouchMouseEvent(const TouchMouseEvent& touch)
{
    GUIEventManager* manager = GetGUIEventManagerPtr();
    if (manager == NULL)
        return;
    // Only the fields copied below come from the touch; the others keep what InputEvent's own
    // construction gives them.
    InputEvent event;
    event.type = touch.type;
    event.mousePosition = touch.position;
    event.button = touch.button;
    event.pressure = touch.pressure;
    event.clickCount = touch.clickCount;
    manager->QueueEvent(event);
}

InputEvent* GetManagedEventRecord(MonoObject* managedEvent)
{
    // The result points into the managed object itself, so a write through it changes the managed
    // event, and it must not outlive that object.
    return managedEvent != NULL ? reinterpret_cast<InputEvent*>(reinterpret_cast<char*>(managedEvent) + sizeof(MonoObject)) : NULL;
}

void InstallGUIHooks()
{
    // This table and the manager's are copied, changed and set back whole, so members filled by
    // others survive.
    MonoBehaviourHooks behaviourHooks = GetMonoBehaviourHooks();
    behaviourHooks.addToGUIList = AddToGUIList;
    behaviourHooks.createGUIIDList = CreateGUIIDList;
    behaviourHooks.destroyGUIIDList = DestroyGUIIDList;
    behaviourHooks.copyInputEventToManaged = CopyInputEventToManaged;
    SetMonoBehaviourHooks(behaviourHooks);

    MonoManagerHooks managerHooks = GetMonoManagerHooks();
    managerHooks.createInGameWindowsIDList = CreateInGameWindowsIDList;
    SetMonoManagerHooks(managerHooks);

    // These two tables are references and are written in place, so no set call follows.
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.createGUIEventManager = CreateGUIEventManager;
    setup.destroyGUIEventManager = DestroyGUIEventManager;
    setup.createGUIClipState = GUIClip::CreateState;
    setup.destroyGUIClipState = GUIClip::DestroyState;
    setup.flushTextMeshes = TextMeshGenerator2::Flush;
    SetFlushGUITextMeshesHook(TextMeshGenerator2::Flush);

    PlayerLoopHooks& loop = GetPlayerLoopHooks();
    loop.processQueuedGUIEvents = ProcessQueuedGUIEvents;
    loop.repaintGUI = RepaintGUI;
    loop.garbageCollectTextMeshes = TextMeshGenerator2::GarbageCollectUnused;
}
