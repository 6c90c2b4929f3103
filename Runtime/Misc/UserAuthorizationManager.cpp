/*
 * Keeps the mask of rights the user granted and carries one request at a time to the platform and
 * back. A request stores its mode and operation before it asks; the answer arrives in
 * PlatformAnswered, which passes it to the reply method to update the mask, remove the dialog and
 * resume the waiting coroutine. A nonzero mode and a set operation together mark a waiting
 * request, so the reply and Reset clear both.
 */
#include "Runtime/Misc/UserAuthorizationManager.h"

#include "Platform/AVFoundation/AVCaptureDevice.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Utilities/LogAssert.h"

bool UserAuthorizationManager::UserAuthorizationManagerOperation::IsDone()
{
    // HasUserAuthorization(0) is true, so mode 0 is never asked and a nonzero mode means that an
    // answer is still due.
    return GetUserAuthorizationManager().GetRequestMode() == 0;
}

UserAuthorizationManager::UserAuthorizationManager()
    : m_AuthorizationMask(0), m_RequestedAuthorizationMode(0), m_RequestSerial(0), m_AuthorizationOperation(nullptr)
{
    // Reset releases a non-null operation, so the initialisers above have to null it first.
    Reset();
}

AsyncOperation* UserAuthorizationManager::RequestUserAuthorization(int mode)
{
    if (m_AuthorizationOperation != nullptr)
    {
        ErrorString("A RequestUserAuthorization is already pending.");
        return new UserAuthorizationManagerErrorOperation();
    }
    // With mask 1 granted, mode 3 gives (1 & 3) = 1, which is not 3, so a request for both is
    // still asked.
    if (HasUserAuthorization(mode))
        return new UserAuthorizationManagerErrorOperation();

    m_RequestedAuthorizationMode = mode;
    UserAuthorizationManagerOperation* operation = new UserAuthorizationManagerOperation();
    // This second reference is the manager's own; the reply or Reset drops it.
    operation->Retain();
    m_AuthorizationOperation = operation;
    m_RequestSerial++;
    // The answer may come at once; the caller's reference keeps the operation alive.
    AVCaptureDeviceRequestAccess(mode, &UserAuthorizationManager::PlatformAnswered, reinterpret_cast<void*>(m_RequestSerial));
    return operation;
}

void UserAuthorizationManager::PlatformAnswered(int, bool granted, void* userData)
{
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    // Reset also raises the serial, so an answer to a dropped request fails here even when a newer
    // request is waiting.
    if (manager.m_AuthorizationOperation == nullptr || reinterpret_cast<intptr_t>(userData) != manager.m_RequestSerial)
        return;
    manager.ReplyToUserAuthorizationRequest(granted);
}

void UserAuthorizationManager::ReplyToUserAuthorizationRequest(bool granted)
{
    if (granted)
        m_AuthorizationMask |= m_RequestedAuthorizationMode;
    m_RequestedAuthorizationMode = 0;
    if (Vorna::GameObject* dialog = m_AuthorizationDialog.Resolve())
        DestroyObjectImmediate(dialog, true);
    m_AuthorizationDialog = PPtr<Vorna::GameObject>();
    if (UserAuthorizationManagerOperation* operation = m_AuthorizationOperation)
    {
        // Cleared before the coroutine resumes, because the resumed script may start a new request
        // at once.
        m_AuthorizationOperation = nullptr;
        operation->InvokeCoroutine();
        operation->Release();
    }
}

Vorna::Component* UserAuthorizationManager::GetDialogBehaviour()
{
    if (m_RequestedAuthorizationMode == 0)
        return nullptr;
    // The dialog is made on the first call of a request and reused until the reply destroys it.
    Vorna::GameObject* dialog = m_AuthorizationDialog.Resolve();
    if (dialog == nullptr)
    {
        const char* const components[] = { "Transform", "UserAuthorizationDialog", nullptr };
        dialog = CreateGameObject("", components);
        if (dialog == nullptr)
            return nullptr;
        m_AuthorizationDialog = dialog;
        dialog->SetHideFlags(1);
    }
    return dialog->QueryComponent(MonoBehaviour::GetClassIDStatic());
}

void UserAuthorizationManager::Reset()
{
    m_AuthorizationMask = 0;
    if (UserAuthorizationManagerOperation* operation = m_AuthorizationOperation)
    {
        m_AuthorizationOperation = nullptr;
        operation->Release();
    }
    m_RequestedAuthorizationMode = 0;
    m_RequestSerial++;
}

UserAuthorizationManager& GetUserAuthorizationManager()
{
    static UserAuthorizationManager s_Manager;
    return s_Manager;
}
