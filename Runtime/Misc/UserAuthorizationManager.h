#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Misc/AsyncOperation.h"

class MonoBehaviour;
namespace Vorna
{
class GameObject;
class Component;
}

enum UserAuthorization
{
    kUserAuthorizationWebCam = 1,
    kUserAuthorizationMicrophone = 2,
};

// What the user granted scripts (camera, microphone) and the one request waiting for an answer.
// Nothing is granted at start; a request asks the platform and, while it waits, a hidden dialog
// game object can draw the question.
class UserAuthorizationManager
{
public:
    class UserAuthorizationManagerOperation : public AsyncOperation
    {
    public:
        bool IsDone() override;
        float GetProgress() override { return 0.0f; }
    };
    // Given when nothing is asked: done at once.
    class UserAuthorizationManagerErrorOperation : public AsyncOperation
    {
    public:
        bool IsDone() override { return true; }
        float GetProgress() override { return 0.0f; }
    };

    UserAuthorizationManager();
    // The caller owns one reference of the operation.
    AsyncOperation* RequestUserAuthorization(int mode);
    bool HasUserAuthorization(int mode) const { return (m_AuthorizationMask & mode) == mode; }
    int GetRequestMode() const { return m_RequestedAuthorizationMode; }
    void ReplyToUserAuthorizationRequest(bool granted);
    Vorna::Component* GetDialogBehaviour();
    void Reset();

private:
    static void PlatformAnswered(int mediaTypes, bool granted, void* userData);

    int m_AuthorizationMask;
    int m_RequestedAuthorizationMode;
    // Tells a late platform answer from the one of the waiting request.
    intptr_t m_RequestSerial;
    UserAuthorizationManagerOperation* m_AuthorizationOperation;
    PPtr<Vorna::GameObject> m_AuthorizationDialog;
};

UserAuthorizationManager& GetUserAuthorizationManager();
