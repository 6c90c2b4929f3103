#pragma once

#include "Runtime/Mono/MonoBehaviour.h"

// A behaviour's OnGUI: the GUI state it keeps for its control IDs, and the call of OnGUI for one input
// event with the GUI layout around it.
class MonoBehaviourGUI
{
public:
    explicit MonoBehaviourGUI(MonoBehaviour& behaviour);

    MonoObject* GetGUIState();
    bool DoGUI(const void* inputEvent, bool a, bool b, bool c, int d);

private:
    MonoBehaviour& m_Behaviour;
};
