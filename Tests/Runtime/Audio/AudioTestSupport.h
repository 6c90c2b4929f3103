#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Utilities/LinkedList.h"
#include "Platform/AudioKit/Channel.h"

class AudioManager;
class AudioSource;

// Game objects, the audio manager and clips registered once; the kit on the manual output.
void InitializeAudioTestEngine();
// A new manager in slot 3, loaded (its kit started); the old one is destroyed.
AudioManager* NewLoadedAudioManager();
void DestroyAudioManager();
std::string AudioTestFolder();
bool RunAudioTool(const std::string& command);
std::vector<unsigned char> ReadAudioFile(const std::string& path);

// A source stand-in for the manager's component hooks.
struct FakeSource
{
    FakeSource() : node(AsSource()), queueNode(AsSource()) {}
    ListNode<AudioSource> node;
    ListNode<AudioSource> queueNode;
    AudioKit::Channel channel;
    unsigned long long delay = 0;
    bool paused = false;
    bool playing = false;
    int plays = 0;
    int pauses = 0;
    int oneShotPauses = 0;
    int oneShotResumes = 0;
    AudioSource* AsSource() { return reinterpret_cast<AudioSource*>(this); }
};
// Points the manager's source hooks at FakeSource records.
void InstallFakeSourceHooks();

// Stands in for the physics' rigid body (class 54): its velocity is what the tests give it.
class RigidbodyStandIn : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(RigidbodyStandIn, Vorna::Component, ClassID(Rigidbody))

public:
    RigidbodyStandIn(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
};
int RegisterClass_RigidbodyStandIn();
