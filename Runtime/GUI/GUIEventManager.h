#pragma once

#include <deque>
#include <vector>

#include "Runtime/GUI/InputEvent.h"
#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Utilities/LinkedList.h"

class MonoBehaviour;
typedef ListNode<MonoBehaviour> MonoBehaviourListNode;

// Queues the input events of the platform layer and hands each, and every repaint, to the script
// behaviours that have an OnGUI method and to the in-game windows, front to back for input and
// back to front for the repaint. Main thread only.
class GUIEventManager
{
public:
    GUIEventManager();
    virtual ~GUIEventManager();
    GUIEventManager(const GUIEventManager&) = delete;
    GUIEventManager& operator=(const GUIEventManager&) = delete;

    void QueueEvent(const InputEvent& event);
    void ProcessQueuedEvents();
    void Repaint();
    // The record changes during the call and is restored, except for a locked cursor's position.
    void DispatchEvent(InputEvent& event, bool inputPass);
    void AddGUIBehaviour(MonoBehaviourListNode& node);

    int GetDepth() const { return m_CurrentDepth; }
    void SetDepth(int depth) { m_CurrentDepth = depth; }
    bool GetMouseUsed() const { return m_MouseUsed; }
    // Only while the repaint pass runs.
    void SetMouseUsed(bool used);
    bool GetDidWindowsEatLastEvent() const { return m_WindowsAteLastEvent; }
    void SetDidWindowsEatLastEvent(bool ate) { m_WindowsAteLastEvent = ate; }
    int GetKeyboardScriptInstanceID() const { return m_KeyboardScript; }
    void SetKeyboardScriptInstanceID(int instanceID) { m_KeyboardScript = instanceID; }
    bool CurrentScriptHasKeyboardFocus() const;
    int GetKeyboardDirection() const { return m_KeyboardDirection; }
    void SetKeyboardDirection(int direction) { m_KeyboardDirection = direction; }
    void SetHasKeyboardControl(bool) { m_KeyboardControlMark = true; }
    bool AnyMouseButtonDown() const { return m_MouseButtonsDown != 0; }
    UInt32 GetMouseButtonsDown() const { return m_MouseButtonsDown; }
    float GetLastInputTime() const { return m_LastInputTime; }
    const InputEvent& GetLastEvent() const { return m_LastEvent; }
    size_t GetQueuedEventCount() const { return m_Queue.size(); }
    bool IsInRepaintPass() const { return m_InRepaintPass; }

protected:
    // The managed GUI calls of a dispatch; each true when the event was used.
    virtual bool CallBehaviourGUI(MonoBehaviour& behaviour, InputEvent& event, bool beginLayout, bool endLayout, bool windows);
    virtual bool CallWindows(InputEvent& event);
    virtual void BeginTabControlSearch();
    virtual void EndTabControlSearch(int direction);
    virtual void ClearKeyboardControl();

private:
    struct DepthEntry
    {
        int depth;
        SInt32 instanceID;
        bool keyboardControl;
    };
    bool RunGUI(MonoBehaviour& behaviour, InputEvent& event, bool beginLayout, bool endLayout, bool windows);
    bool InputPass(InputEvent& event);
    void RepaintPass(InputEvent& event);

    List<MonoBehaviourListNode> m_Behaviours;
    std::deque<InputEvent> m_Queue;
    int m_CurrentDepth;
    bool m_MouseUsed;
    bool m_WindowsAteLastEvent;
    bool m_InRepaintPass;
    // Instance IDs: a script's OnGUI may destroy another GUI behaviour between the passes.
    std::vector<DepthEntry> m_DepthList;
    bool m_KeyboardControlMark;
    int m_KeyboardDirection;
    UInt32 m_MouseButtonsDown;
    float m_LastInputTime;
    InputEvent m_LastEvent;
    SInt32 m_KeyboardScript;
    SInt32 m_CurrentScript;
    std::vector<SInt32> m_Collected;
};

void CreateGUIEventManager();
void DestroyGUIEventManager();
// Null outside CreateGUIEventManager and DestroyGUIEventManager.
GUIEventManager* GetGUIEventManagerPtr();
GUIEventManager& GetGUIEventManager();
// Tests put a manager of their own in place (null: none); the previous one is returned, not freed.
GUIEventManager* ReplaceGUIEventManager(GUIEventManager* manager);
