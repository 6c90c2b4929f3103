#pragma once

#include "Runtime/Mono/MonoBehaviour.h"

// A behaviour's engine messages: which of them its script has methods for, and the call of that
// method with the message's data. The engine side of SendMessage and its kin is defined beside it.
class MonoBehaviourMessages
{
public:
    explicit MonoBehaviourMessages(MonoBehaviour& behaviour);

    int GetSupportedMessages();
    bool CanHandleNotifyMessage(int messageID);
    void HandleNotifyMessage(int messageID, int parameterType, intptr_t data);

private:
    MonoBehaviour& m_Behaviour;
};
