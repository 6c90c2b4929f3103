#pragma once

// The platform's question to the user for capture devices (camera and microphone).
enum AVMediaTypeBits
{
    kAVMediaTypeVideo = 1,
    kAVMediaTypeAudio = 2,
};

typedef void AVCaptureAccessCompletion(int mediaTypes, bool granted, void* userData);

// Asks for the media types; completion runs with the answer, at once or later (from
// AVCaptureDeviceDeliverPendingAnswer). A new request replaces an unanswered one.
void AVCaptureDeviceRequestAccess(int mediaTypes, AVCaptureAccessCompletion* completion, void* userData);
