/*
 * Plays the user's part in a capture permission request: it grants or refuses at once, or holds
 * the request until an answer is delivered. The answer mode, the request count and the single held
 * request are shared file state.
 */
#include "Platform/AVFoundation/AVCaptureDevice.h"
#include "Platform/AVFoundation/AVFoundationTestControl.h"

namespace
{
AVCaptureAnswer s_Answer = kAVCaptureAnswerGrant;
int s_RequestCount = 0;
int s_HeldTypes = 0;
AVCaptureAccessCompletion* s_HeldCompletion = nullptr;
void* s_HeldUserData = nullptr;
} // namespace

void AVCaptureDeviceRequestAccess(int mediaTypes, AVCaptureAccessCompletion* completion, void* userData)
{
    s_RequestCount++;
    if (s_Answer == kAVCaptureAnswerHold)
    {
        s_HeldTypes = mediaTypes;
        s_HeldCompletion = completion;
        s_HeldUserData = userData;
        return;
    }
    if (completion != nullptr)
        completion(mediaTypes, s_Answer == kAVCaptureAnswerGrant, userData);
}

void AVCaptureDeviceSetAnswer(AVCaptureAnswer answer)
{
    s_Answer = answer;
}

bool AVCaptureDeviceDeliverPendingAnswer(bool granted)
{
    AVCaptureAccessCompletion* completion = s_HeldCompletion;
    if (completion == nullptr)
        return false;
    // Cleared before the call, so a request held from inside the completion is kept for the next
    // delivery.
    s_HeldCompletion = nullptr;
    completion(s_HeldTypes, granted, s_HeldUserData);
    return true;
}

int AVCaptureDeviceRequestCount()
{
    return s_RequestCount;
}
