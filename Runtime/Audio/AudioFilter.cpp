/*
 * Manages the kit unit behind an effect filter. A derived class sets m_DSPType in its constructor;
 * CreateDSP makes the unit from it on first need, and the virtual Update writes the values into
 * it. Enabling and disabling switch the unit's bypass and leave the unit in place.
 * CollectAudioFilterUnits gathers the effect and script filter units of a game object for a caller
 * that places them in the mix.
 */
#include "Runtime/Audio/AudioFilter.h"

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Mono/MonoBehaviour.h"

AudioFilter::AudioFilter(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_DSPType(0)
{
}

AudioFilter::~AudioFilter()
{
    // The derived part is already gone here, so ReleaseDSP must not call Update.
    ReleaseDSP();
}

IMPLEMENT_CLASS(AudioFilter)

void AudioFilter::CreateDSP()
{
    // A kit shutdown destroys every unit: a handle from before it is dropped.
    int type = 0;
    // getType serves as the test for a live unit; the type it returns is not used.
    if (m_DSP && m_DSP.getType(&type) == AudioKit::kOK)
        return;
    m_DSP = AudioKit::DSP();
    AudioManager* manager = GetAudioManagerPtr();
    AudioKit::System* system = manager ? manager->GetKitSystem() : NULL;
    if (system == NULL)
        return;
    system->createDSPByType(m_DSPType, &m_DSP);
    if (!m_DSP)
        return;
    m_DSP.setBypass(!GetEnabled());
    // A unit made again after a kit restart starts from the filter's values, not the kit's.
    Update();
}

AudioKit::DSP AudioFilter::GetDSP()
{
    CreateDSP();
    return m_DSP;
}

void AudioFilter::ReleaseDSP()
{
    if (!m_DSP)
        return;
    m_DSP.release();
    m_DSP = AudioKit::DSP();
}

void AudioFilter::AddToManager()
{
    CreateDSP();
    Update();
    // CreateDSP returns early for a live unit, so the bypass set by RemoveFromManager is lifted
    // here.
    if (m_DSP)
        m_DSP.setBypass(false);
}

void AudioFilter::RemoveFromManager()
{
    if (m_DSP)
        m_DSP.setBypass(true);
}

void AudioFilter::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    Update();
}

bool CollectAudioFilterUnits(Vorna::GameObject* gameObject, bool create, std::vector<AudioKit::DSP>& units)
{
    if (gameObject == NULL)
        return false;
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
    {
        const int classID = gameObject->GetComponentClassIDAtIndex(i);
        Vorna::Component* component = gameObject->GetComponentAtIndex(i);
        if (component == NULL)
            continue;
        AudioKit::DSP unit;
        if (Object::IsDerivedFromClassID(classID, AudioFilter::GetClassIDStatic()))
            unit = static_cast<AudioFilter*>(component)->GetDSP();
        if (!unit && Object::IsDerivedFromClassID(classID, ClassID(MonoBehaviour)))
        {
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(component);
            void* found = create ? behaviour->GetOrCreateAudioFilterDSP() : behaviour->GetAudioFilterDSP();
            if (found != NULL)
                unit = *static_cast<AudioKit::DSP*>(found);
        }
        if (unit)
            units.push_back(unit);
    }
    // Tests the whole vector, units the caller had in it included, so pass an empty one to learn
    // whether this object has filters.
    return !units.empty();
}
