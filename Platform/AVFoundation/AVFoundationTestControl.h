#pragma once

// How tests tell the capture-device stand-in to answer.
enum AVCaptureAnswer
{
    kAVCaptureAnswerGrant,  // the default: Linux has no access dialog, device permissions rule
    kAVCaptureAnswerDeny,
    kAVCaptureAnswerHold,   // kept until AVCaptureDeviceDeliverPendingAnswer
};
void AVCaptureDeviceSetAnswer(AVCaptureAnswer answer);
// Answers a held request; false when none is held.
bool AVCaptureDeviceDeliverPendingAnswer(bool granted);
int AVCaptureDeviceRequestCount();
