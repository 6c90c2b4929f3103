/*
 * Input events are recorded and queued, then each is dispatched in two stages: a layout run over
 * the scripts, which also yields their depths, and an input or repaint pass over the depth-sorted
 * result. Scripts that opt out of layout run once ahead of both, with the real event type. Scripts
 * are tracked by instance ID and the passes work on copies, because a script may destroy others or
 * start another dispatch while it runs. What a script sets while it runs, such as its depth, lands
 * in shared members that the dispatcher resets before the call and reads after it.
 */
#include "Runtime/GUI/GUIEventManager.h"

#include <algorithm>

#include "Runtime/GUI/GUISetup.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
GUIEventManager* s_GUIEventManager = NULL;

MonoBehaviour* ResolveGUIBehaviour(SInt32 instanceID)
{
    return instanceID != 0 ? CastByClassID<MonoBehaviour>(InstanceIDToObject(instanceID)) : NULL;
}

int ManagedEventType(MonoObject* managedEvent)
{
    // Without a record the answer is kIgnore, so a missing event never counts as used.
    const InputEvent* record = GetManagedEventRecord(managedEvent);
    return record != NULL ? record->type : InputEvent::kIgnore;
}
} // namespace

GUIEventManager::GUIEventManager()
    : m_CurrentDepth(1), m_MouseUsed(false), m_WindowsAteLastEvent(false), m_InRepaintPass(false), m_KeyboardControlMark(false),
      m_KeyboardDirection(0), m_MouseButtonsDown(0), m_LastInputTime(0.0f), m_KeyboardScript(0), m_CurrentScript(0)
{
}

GUIEventManager::~GUIEventManager()
{
    m_Behaviours.clear();
}

void GUIEventManager::AddGUIBehaviour(MonoBehaviourListNode& node)
{
    // Order matters: scripts of equal depth keep the order of this list through the stable sort in
    // DispatchEvent.
    m_Behaviours.push_back(node);
}

void GUIEventManager::QueueEvent(const InputEvent& event)
{
    if (event.type == InputEvent::kIgnore)
        return;
    if (event.type == InputEvent::kMouseMove)
    {
        // A move is not queued. Scripts see it only as the mouse position that the next Repaint
        // copies from m_LastEvent.
        m_LastEvent = event;
        return;
    }
    // A button beyond the set is queued without a bit.
    const bool inSet = event.button >= 0 && event.button < 32;
    // One bit per button, updated when the event is queued and not when it is dispatched. Buttons
    // 0 and 2 down give 1 | 4 = 5; releasing button 0 leaves 4.
    if (event.type == InputEvent::kMouseDown && inSet)
        m_MouseButtonsDown |= UInt32(1) << event.button;
    else if (event.type == InputEvent::kMouseUp && inSet)
        m_MouseButtonsDown &= ~(UInt32(1) << event.button);
    if (event.type == InputEvent::kMouseDown || event.type == InputEvent::kMouseUp || event.type == InputEvent::kKeyDown)
        m_LastInputTime = GetTimeManagerPtr() != NULL ? float(GetTimeManagerPtr()->GetRealtime()) : 0.0f;
    m_LastEvent = event;
    m_Queue.push_back(event);
}

void GUIEventManager::ProcessQueuedEvents()
{
    // A deque keeps the front in place while a dispatch queues more.
    while (!m_Queue.empty())
    {
        // The front element itself is passed, so it may be popped only after the dispatch returns.
        // Events queued meanwhile are handled by this same loop.
        DispatchEvent(m_Queue.front(), true);
        m_Queue.pop_front();
    }
}

void GUIEventManager::Repaint()
{
    if (InputManager* input = GetInputManagerPtr())
        input->SetTextFieldInput(false);
    // A copy, so that m_LastEvent keeps its own type and position while the scripts still get the
    // last known mouse position.
    InputEvent repaint(m_LastEvent);
    repaint.type = InputEvent::kRepaint;
    DispatchEvent(repaint, false);
}

void GUIEventManager::SetMouseUsed(bool used)
{
    // Outside the repaint pass the call is ignored; DispatchEvent then writes the member itself
    // from the result of the input pass.
    if (m_InRepaintPass)
        m_MouseUsed = used;
}

bool GUIEventManager::CurrentScriptHasKeyboardFocus() const
{
    // Both IDs start at 0, so without the first test "no script" would count as having the focus.
    return m_CurrentScript != 0 && m_CurrentScript == m_KeyboardScript;
}

bool GUIEventManager::RunGUI(MonoBehaviour& behaviour, InputEvent& event, bool beginLayout, bool endLayout, bool windows)
{
    // Must be set before the call, since CurrentScriptHasKeyboardFocus compares against it while
    // the script runs.
    m_CurrentScript = behaviour.GetInstanceID();
    return CallBehaviourGUI(behaviour, event, beginLayout, endLayout, windows);
}

bool GUIEventManager::CallBehaviourGUI(MonoBehaviour& behaviour, InputEvent& event, bool beginLayout, bool endLayout, bool windows)
{
    return behaviour.DoGUI(&event, beginLayout, endLayout, windows, 0);
}

// Runs the in-game windows on a managed copy of the event. The caller's record is left as it was,
// so the return value is the only sign that a window used the event.
bool GUIEventManager::CallWindows(InputEvent& event)
{
    // Cleared before the managed calls, so that a value set during them describes this event and
    // not an earlier one.
    m_WindowsAteLastEvent = false;
    MonoClass* eventClass = GetCommonClass(CommonScriptingClasses::kGUIEvent);
    ScriptingManager* scripting = GetScriptingManagerPtr();
    MonoObject* managedEvent = scripting != NULL && eventClass != NULL ? scripting->InstantiateClass(eventClass) : NULL;
    if (managedEvent == NULL)
        return false;
    *GetManagedEventRecord(managedEvent) = event;
    MonoObject* windowsList = GetInGameWindowsManagedIDList();
    if (MonoMethod* begin = GetCommonMethod(CommonScriptingClasses::kSetBeginGUIArguments))
    {
        int skinMode = 0;
        int instanceID = 0;
        int useLayout = 1;
        // Value arguments go in by address and objects as the pointer itself, in the order of the
        // managed parameters. The locals have to live until the call returns.
        void* arguments[] = { managedEvent, &skinMode, &instanceID, &useLayout, windowsList };
        CallStaticMonoMethod(begin, arguments);
    }
    if (MonoMethod* begin = GetCommonMethod(CommonScriptingClasses::kBeginGUI))
        CallStaticMonoMethod(begin, NULL);
    if (MonoMethod* windows = GetCommonMethod(CommonScriptingClasses::kBeginWindows))
    {
        int skinMode = 0;
        int third = 0;
        void* arguments[] = { &skinMode, windowsList, &third };
        CallStaticMonoMethod(windows, arguments);
    }
    return ManagedEventType(managedEvent) == InputEvent::kUsed;
}

void GUIEventManager::BeginTabControlSearch()
{
    if (MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kBeginTabControlSearch))
        CallStaticMonoMethod(method, NULL);
}

void GUIEventManager::EndTabControlSearch(int direction)
{
    if (MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kEndTabControlSearch))
    {
        void* arguments[] = { &direction };
        CallStaticMonoMethod(method, arguments);
    }
}

void GUIEventManager::ClearKeyboardControl()
{
    if (MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kInternalSetKeyboardControl))
    {
        int none = 0;
        void* arguments[] = { &none };
        CallStaticMonoMethod(method, arguments);
    }
}

void GUIEventManager::DispatchEvent(InputEvent& event, bool inputPass)
{
    MonoBehaviour* dialog = CastByClassID<MonoBehaviour>(GetUserAuthorizationManager().GetDialogBehaviour());
    if (m_Behaviours.empty() && dialog == NULL)
    {
        // Nobody is there to take the mouse, so a value left by an earlier dispatch must not
        // linger.
        m_MouseUsed = false;
        return;
    }
    // Moves the pointer far off any control while the cursor is locked. Repaint passes a copy, so
    // the position in m_LastEvent survives.
    if (GetScreenManagerPtr() != NULL && GetScreenManagerPtr()->GetLockCursor())
        event.mousePosition = Vector2f(-10000.0f, -10000.0f);

    // Kept because the layout run overwrites event.type; it is put back before the input or
    // repaint pass.
    const int type = event.type;
    int direction = 0;
    if (type == InputEvent::kKeyDown && (event.character == 9 || event.character == 25))
    {
        // Shift alone decides the direction: character 25 without shift still gives 1. The search
        // begins before any script runs and is ended with this direction only if the input pass
        // left the event unused.
        direction = (event.modifiers & InputEvent::kShift) != 0 ? -1 : 1;
        BeginTabControlSearch();
    }

    // Scripts without layout run at once; the walk is over a snapshot, each resolved by its ID.
    // They cannot stop the dispatch, but a mouse down one of them took is a click on a control:
    // the layout scripts' walk must not drop the keyboard focus it gave.
    bool usedWithoutLayout = false;
    std::vector<SInt32>& collected = m_Collected;
    collected.clear();
    // While the authorization dialog exists it is the only script dispatched to; the listed
    // behaviours are skipped.
    if (dialog != NULL)
        collected.push_back(dialog->GetInstanceID());
    else
    {
        std::vector<SInt32> listed;
        listed.reserve(m_Behaviours.size());
        for (List<MonoBehaviourListNode>::iterator i = m_Behaviours.begin(); i != m_Behaviours.end(); ++i)
            listed.push_back((*i)->GetInstanceID());
        collected.reserve(listed.size());
        for (SInt32 instanceID : listed)
        {
            MonoBehaviour* behaviour = ResolveGUIBehaviour(instanceID);
            // Being alive is not enough: a script run earlier in this loop may have had this one
            // taken off the list.
            if (behaviour == NULL || !behaviour->GetGUINode().is_attached())
                continue;
            if (behaviour->GetUseGUILayout())
            {
                collected.push_back(instanceID);
                continue;
            }
            // A script that sets no depth counts as depth 1, which places it behind the in-game
            // windows.
            m_CurrentDepth = 1;
            m_KeyboardControlMark = false;
            // RunGUI has to stand on the left of the ||. The other way round, the first script to
            // use the event would keep the later ones from running.
            usedWithoutLayout = RunGUI(*behaviour, event, false, false, false) || usedWithoutLayout;
        }
    }
    if (collected.empty())
        return;
    // Later dispatches from inside a script reuse the member: work on a copy.
    const std::vector<SInt32> ids(collected);

    event.type = InputEvent::kLayout;
    CallWindows(event);
    m_DepthList.clear();
    size_t k = 1;
    for (SInt32 instanceID : ids)
    {
        MonoBehaviour* behaviour = ResolveGUIBehaviour(instanceID);
        if (behaviour == NULL)
            continue;
        m_CurrentDepth = 1;
        m_KeyboardControlMark = false;
        RunGUI(*behaviour, event, true, true, k == ids.size());
        // The depth is read after the call because the script sets it through SetDepth while it
        // runs.
        m_DepthList.push_back(DepthEntry { m_CurrentDepth, instanceID, m_KeyboardControlMark });
        k++;
    }
    // Ascending, so the frontmost script comes first: depths 3, 1, 1 become 1, 1, 3 with the two
    // equal ones in list order.
    std::stable_sort(m_DepthList.begin(), m_DepthList.end(), [](const DepthEntry& a, const DepthEntry& b) { return a.depth < b.depth; });

    if (!m_DepthList.empty())
    {
        bool keyboardScriptTakesPart = false;
        // The keyboard script keeps its role only if it still exists and took part in this layout
        // run. Otherwise the frontmost script takes over, or 0 if that one is gone too.
        if (ResolveGUIBehaviour(m_KeyboardScript) != NULL)
            for (const DepthEntry& entry : m_DepthList)
                keyboardScriptTakesPart = keyboardScriptTakesPart || entry.instanceID == m_KeyboardScript;
        if (!keyboardScriptTakesPart)
            m_KeyboardScript = ResolveGUIBehaviour(m_DepthList.front().instanceID) != NULL ? m_DepthList.front().instanceID : 0;
    }
    event.type = type;

    bool used = false;
    if (inputPass)
    {
        used = InputPass(event);
        // A click that nothing took drops the keyboard focus.
        if (type == InputEvent::kMouseDown && !used && !usedWithoutLayout)
            ClearKeyboardControl();
        // Only ever raised here; the next repaint pass, or a dispatch with nobody to serve, lowers
        // it again.
        if (type == InputEvent::kMouseDown || type == InputEvent::kMouseUp)
            m_MouseUsed = m_MouseUsed || used;
    }
    else
        RepaintPass(event);
    if (direction != 0 && !used)
        EndTabControlSearch(direction);
}

// Offers the event from front to back and stops at the first taker, so whatever lies behind never
// sees it.
bool GUIEventManager::InputPass(InputEvent& event)
{
    const std::vector<DepthEntry> entries(m_DepthList);
    bool windowsDone = false;
    for (size_t i = 1; i <= entries.size(); i++)
    {
        const DepthEntry& entry = entries[i - 1];
        bool windows = false;
        // Windows sit between the scripts of depth 0 or less and those above 0. With depths -1, 0,
        // 1, 2 they are called just before the script of depth 1; with -2, -1 just before the last
        // script.
        if (!windowsDone && (i == entries.size() || entry.depth > 0))
        {
            if (CallWindows(event))
                return true;
            windowsDone = true;
            windows = true;
        }
        MonoBehaviour* behaviour = ResolveGUIBehaviour(entry.instanceID);
        if (behaviour == NULL)
            continue;
        if (RunGUI(*behaviour, event, true, true, windows))
            return true;
    }
    return false;
}

// Walks the sorted list from its end, so that the frontmost script draws last and over the others.
// No result stops it: each script still alive is drawn.
void GUIEventManager::RepaintPass(InputEvent& event)
{
    const std::vector<DepthEntry> entries(m_DepthList);
    m_InRepaintPass = true;
    // Starts from false so that the scripts report anew through SetMouseUsed, which works only
    // while m_InRepaintPass is set.
    m_MouseUsed = false;
    CallWindows(event);
    bool windowsGiven = false;
    for (size_t i = 1; i <= entries.size(); i++)
    {
        const size_t index = entries.size() - i;
        bool windows = false;
        // The flag goes to the last script drawn before those of depth 0 or less: with depths -1,
        // 1, 2 that is the script of depth 1. Testing for the final step first also keeps index -
        // 1 from wrapping below 0.
        if (!windowsGiven && (i == entries.size() || entries[index - 1].depth <= 0))
        {
            windows = true;
            windowsGiven = true;
        }
        MonoBehaviour* behaviour = ResolveGUIBehaviour(entries[index].instanceID);
        if (behaviour != NULL)
            RunGUI(*behaviour, event, true, true, windows);
    }
    m_InRepaintPass = false;
}

void CreateGUIEventManager()
{
    // A second call keeps the existing manager and its queue.
    if (s_GUIEventManager == NULL)
        s_GUIEventManager = new GUIEventManager();
}

void DestroyGUIEventManager()
{
    delete s_GUIEventManager;
    s_GUIEventManager = NULL;
}

GUIEventManager* GetGUIEventManagerPtr()
{
    return s_GUIEventManager;
}

GUIEventManager& GetGUIEventManager()
{
    // There is no null check, so this is valid only while a manager is in place; use
    // GetGUIEventManagerPtr where there may be none.
    return *s_GUIEventManager;
}

GUIEventManager* ReplaceGUIEventManager(GUIEventManager* manager)
{
    GUIEventManager* previous = s_GUIEventManager;
    // DestroyGUIEventManager deletes whichever manager is in place, so the caller has to keep
    // track of the one returned.
    s_GUIEventManager = manager;
    return previous;
}
