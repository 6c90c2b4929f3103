/*
 * Holds the quality levels and sends the one in use to the rendering side through a table of
 * function pointers. After loading, CheckConsistency brings the data into range, then
 * AwakeAfterLoad lets the player's preference override the stored index and applies the level.
 * Later changes either switch the level through SetCurrentIndex or edit the current level through
 * a setter, which may only store the value, push the cheap values or rebuild the display.
 * GetCurrent indexes the list without a check, so code that alters the list or the index must
 * clamp the index before the level is read.
 */
#include "Runtime/Misc/QualitySettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
const char* const kQualityPreference = "VornaGraphicsQuality";

int GetPlayerPrefsInt(const char* key, int defaultValue)
{
    return PlayerPrefs::GetInt(key, defaultValue);
}

void SetPlayerPrefsInt(const char* key, int value)
{
    PlayerPrefs::SetInt(key, value);
}

int ClampQualityValue(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

// 1, 2 or 4: 0 or less becomes 1, more than 4 becomes 4, 3 becomes 2.
int MapToOneTwoFour(int value)
{
    if (value <= 0)
        return 1;
    if (value > 4)
        return 4;
    return value == 3 ? 2 : value;
}

// Rounds down to 0, 2, 4 or 8 samples, with 0 standing for a single sample or less: 3 gives 2, 7
// gives 4 and 16 gives 8.
int MapAntiAliasing(int samples)
{
    if (samples <= 1)
        return 0;
    if (samples < 4)
        return 2;
    if (samples < 8)
        return 4;
    return 8;
}

// Installed as the time manager's getVSyncCount. It may be called while no QualitySettings exists,
// and then answers 0.
int GetCurrentVSyncCount()
{
    QualitySettings* settings = GetQualitySettingsPtr();
    return settings != NULL ? settings->GetCurrent().vSyncCount : 0;
}

// The entries follow the member order of QualitySettingsHooks. The five rendering callbacks start
// null and are skipped until their owners fill them in; the two preference entries work from the
// start.
QualitySettingsHooks s_QualityHooks = { NULL, NULL, NULL, NULL, NULL, GetPlayerPrefsInt, SetPlayerPrefsInt };
} // namespace

QualitySettingsHooks& GetQualitySettingsHooks()
{
    return s_QualityHooks;
}

template<class TransferFunction>
void QualitySetting::Transfer(TransferFunction& transfer)
{
    // The order of the calls below is the stored layout, and it differs from the member order:
    // vSyncCount is written after the two bools. Keep the order when adding a value.
    transfer.SetVersion(2);
    transfer.Transfer(name, "name", kSimpleEditorMask);
    transfer.Transfer(pixelLightCount, "pixelLightCount", kSimpleEditorMask);
    transfer.Transfer(shadows, "shadows", kSimpleEditorMask);
    transfer.Transfer(shadowResolution, "shadowResolution", kSimpleEditorMask);
    transfer.Transfer(shadowProjection, "shadowProjection", kSimpleEditorMask);
    transfer.Transfer(shadowCascades, "shadowCascades", kSimpleEditorMask);
    transfer.Transfer(shadowDistance, "shadowDistance", kSimpleEditorMask);
    transfer.Transfer(blendWeights, "blendWeights", kSimpleEditorMask);
    transfer.Transfer(textureQuality, "textureQuality", kSimpleEditorMask);
    transfer.Transfer(anisotropicTextures, "anisotropicTextures", kSimpleEditorMask);
    transfer.Transfer(antiAliasing, "antiAliasing", kSimpleEditorMask);
    transfer.Transfer(softParticles, "softParticles", kSimpleEditorMask);
    transfer.Transfer(softVegetation, "softVegetation", kSimpleEditorMask | kHideInEditorMask);
    // Two bools come just before, so padding is needed to bring the next int back to its boundary.
    transfer.Align();
    transfer.Transfer(vSyncCount, "vSyncCount", kSimpleEditorMask);
    transfer.Transfer(lodBias, "lodBias", kSimpleEditorMask);
    transfer.Transfer(maximumLODLevel, "maximumLODLevel", kSimpleEditorMask);
    transfer.Align();
}

// Repairs values instead of rejecting the level: shadowCascades 3 becomes 2, antiAliasing 5
// becomes 4 and textureQuality 9 becomes 3. The cheap and display setters store raw values and
// rely on this to correct them.
void QualitySetting::CheckConsistency()
{
    pixelLightCount = std::max(pixelLightCount, 0);
    shadows = ClampQualityValue(shadows, 0, 2);
    shadowResolution = ClampQualityValue(shadowResolution, 0, 3);
    shadowProjection = ClampQualityValue(shadowProjection, 0, 1);
    shadowCascades = MapToOneTwoFour(shadowCascades);
    shadowDistance = std::max(shadowDistance, 0.0f);
    blendWeights = MapToOneTwoFour(blendWeights);
    textureQuality = ClampQualityValue(textureQuality, 0, 3);
    anisotropicTextures = ClampQualityValue(anisotropicTextures, 0, 3);
    antiAliasing = MapAntiAliasing(antiAliasing);
    vSyncCount = ClampQualityValue(vSyncCount, 0, 2);
    // Written so that NaN also becomes 0.
    if (!(lodBias > 0.0f))
        lodBias = 0.0f;
    maximumLODLevel = ClampQualityValue(maximumLODLevel, 0, 7);
}

QualitySetting QualitySettings::GetDefaultLevel(int index)
{
    // The values are matched to the members by position, so a member added to QualitySetting in
    // the middle shifts all that follow. "Good", for example, has 2 pixel lights, 2 cascades, a
    // shadow distance of 40, no antialiasing and a vSyncCount of 1.
    static const QualitySetting kDefaults[kDefaultLevelCount] = {
        { "Fastest", 0, 0, 0, 1, 1, 15.0f, 1, 1, 0, 0, 0, false, false, 0.3f, 0 },
        { "Fast", 0, 0, 0, 1, 1, 20.0f, 2, 0, 0, 0, 0, false, false, 0.4f, 0 },
        { "Simple", 1, 1, 0, 1, 1, 20.0f, 2, 0, 1, 0, 0, false, false, 0.7f, 0 },
        { "Good", 2, 2, 1, 1, 2, 40.0f, 2, 0, 1, 0, 1, false, true, 1.0f, 0 },
        { "Beautiful", 3, 2, 2, 1, 2, 70.0f, 4, 0, 2, 2, 1, true, true, 1.5f, 0 },
        { "Fantastic", 4, 2, 2, 1, 4, 150.0f, 4, 0, 2, 2, 1, true, true, 2.0f, 0 },
    };
    // An index outside the table takes the nearest end: -1 gives "Fastest" and 9 gives
    // "Fantastic".
    return kDefaults[ClampQualityValue(index, 0, kDefaultLevelCount - 1)];
}

// The result refers to a list element when there is one, so it must not be kept across a change of
// the list.
const QualitySetting& QualitySettings::GetCurrent() const
{
    static const QualitySetting kFallback = GetDefaultLevel(kDefaultCurrentLevel);
    return m_QualitySettings.empty() ? kFallback : m_QualitySettings[m_CurrentQuality];
}

void QualitySettings::InitializeClass()
{
    GetTimeManagerHooks().getVSyncCount = GetCurrentVSyncCount;
}

void QualitySettings::CleanupClass()
{
    // Another function may have been installed since InitializeClass; only our own is removed.
    if (GetTimeManagerHooks().getVSyncCount == GetCurrentVSyncCount)
        GetTimeManagerHooks().getVSyncCount = NULL;
}

QualitySettings::QualitySettings(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_StrippedMaximumLODLevel(0), m_CurrentQuality(0)
{
}

template<class TransferFunction>
void QualitySettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(5);
    transfer.Transfer(m_CurrentQuality, "m_CurrentQuality", kSimpleEditorMask);
    transfer.Transfer(m_QualitySettings, "m_QualitySettings", kSimpleEditorMask);
    transfer.Transfer(m_StrippedMaximumLODLevel, "m_StrippedMaximumLODLevel");
}

// The inner maximum keeps the upper bound at 0 for an empty list, where the count minus one would
// be -1.
void QualitySettings::ClampCurrentIndex()
{
    m_CurrentQuality = ClampQualityValue(m_CurrentQuality, 0, std::max(GetLevelCount() - 1, 0));
}

void QualitySettings::CheckConsistency()
{
    Super::CheckConsistency();
    // An empty list gets one level, not all six, and must get it before the index is clamped: an
    // index of 3 then becomes 0, which is "Good".
    if (m_QualitySettings.empty())
        m_QualitySettings.push_back(GetDefaultLevel(kDefaultCurrentLevel));
    for (size_t i = 0; i < m_QualitySettings.size(); i++)
        m_QualitySettings[i].CheckConsistency();
    ClampCurrentIndex();
}

void QualitySettings::Reset()
{
    Super::Reset();
    m_QualitySettings.clear();
    for (int i = 0; i < kDefaultLevelCount; i++)
        m_QualitySettings.push_back(GetDefaultLevel(i));
    m_CurrentQuality = kDefaultCurrentLevel;
}

void QualitySettings::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // The level list is never empty past the consistency check; guard anyway so GetCurrent holds.
    if (m_QualitySettings.empty())
        CheckConsistency();
    // The loaded index serves as the default, so it counts only when the player has no stored
    // choice. The clamp that follows is needed because the preference may come from a longer list:
    // 5 with three levels becomes 2.
    if (s_QualityHooks.getPreferenceInt != NULL)
        m_CurrentQuality = s_QualityHooks.getPreferenceInt(kQualityPreference, m_CurrentQuality);
    ClampCurrentIndex();
    // There is no previous level to compare with at load, so -1 is passed and the display is left
    // alone.
    ApplySettings(-1, false);
}

std::vector<std::string> QualitySettings::GetNames() const
{
    std::vector<std::string> names;
    for (size_t i = 0; i < m_QualitySettings.size(); i++)
        names.push_back(m_QualitySettings[i].name);
    return names;
}

void QualitySettings::SetCurrentIndex(int index, bool applyExpensiveChanges)
{
    if (m_QualitySettings.empty())
        return;
    // Taken before the index changes, since ApplySettings compares the old level with the new one.
    int oldIndex = m_CurrentQuality;
    m_CurrentQuality = ClampQualityValue(index, 0, GetLevelCount() - 1);
    // The clamped index is remembered, not the one asked for, so a request for 10 among six levels
    // stores 5.
    if (s_QualityHooks.setPreferenceInt != NULL)
        s_QualityHooks.setPreferenceInt(kQualityPreference, m_CurrentQuality);
    ApplySettings(oldIndex, applyExpensiveChanges);
}

void QualitySettings::ApplySettings(int previousIndex, bool applyExpensiveChanges)
{
    if (m_QualitySettings.empty())
        return;
    const QualitySetting& current = GetCurrent();
    if (s_QualityHooks.setAnisotropicFiltering != NULL)
        s_QualityHooks.setAnisotropicFiltering(current.anisotropicTextures);
    if (s_QualityHooks.setMasterTextureLimit != NULL)
        s_QualityHooks.setMasterTextureLimit(current.textureQuality);
    if (s_QualityHooks.setLODBias != NULL)
        s_QualityHooks.setLODBias(current.lodBias);
    // While the game plays, the level may not ask for detail below the stripped limit: a level
    // value of 0 with a stripped value of 2 sends 2.
    int maximumLOD = current.maximumLODLevel;
    if (IsGamePlaying())
        maximumLOD = std::max(maximumLOD, m_StrippedMaximumLODLevel);
    if (s_QualityHooks.setMaximumLODLevel != NULL)
        s_QualityHooks.setMaximumLODLevel(maximumLOD);

    // A previous index outside the list means there is nothing to compare, so the display is not
    // rebuilt even when expensive changes are allowed.
    if (!applyExpensiveChanges || previousIndex < 0 || previousIndex >= GetLevelCount())
        return;
    const QualitySetting& previous = m_QualitySettings[previousIndex];
    // These two values need the display surface rebuilt. Going from "Simple" to "Good" changes
    // vSyncCount from 0 to 1 and rebuilds it; going from "Simple" to "Fast" changes neither.
    if (previous.antiAliasing != current.antiAliasing || previous.vSyncCount != current.vSyncCount)
        ApplyDisplayChange();
}

// Checking comes first so that the owners receive corrected values.
void QualitySettings::ApplyCheapChange()
{
    CheckConsistency();
    ApplySettings(-1, false);
}

void QualitySettings::ApplyDisplayChange()
{
    if (s_QualityHooks.resetScreenResolution != NULL)
        s_QualityHooks.resetScreenResolution();
}

// Only stores the value, as ApplySettings has no callback for it.
void QualitySettings::SetPixelLightCount(int count)
{
    if (m_QualitySettings.empty())
        return;
    Current().pixelLightCount = count;
}

void QualitySettings::SetSoftVegetation(bool enabled)
{
    if (m_QualitySettings.empty())
        return;
    Current().softVegetation = enabled;
}

void QualitySettings::SetShadowCascades(int cascades)
{
    if (m_QualitySettings.empty())
        return;
    // Mapped here because no consistency check follows in this setter.
    Current().shadowCascades = MapToOneTwoFour(cascades);
}

void QualitySettings::SetShadowProjection(int projection)
{
    if (m_QualitySettings.empty())
        return;
    Current().shadowProjection = ClampQualityValue(projection, 0, 1);
}

void QualitySettings::SetShadowDistance(float distance)
{
    if (m_QualitySettings.empty())
        return;
    Current().shadowDistance = std::max(distance, 0.0f);
}

template<class T>
bool QualitySettings::ChangeCurrent(T QualitySetting::*field, T value)
{
    // The comparison uses the raw value. With 2 blend weights stored, a request for 3 counts as a
    // change, is stored, and is then mapped back to 2 by the caller's check.
    if (m_QualitySettings.empty() || Current().*field == value)
        return false;
    Current().*field = value;
    return true;
}

void QualitySettings::SetBlendWeights(int weights)
{
    if (ChangeCurrent(&QualitySetting::blendWeights, weights))
        ApplyCheapChange();
}

void QualitySettings::SetMaximumLODLevel(int level)
{
    if (ChangeCurrent(&QualitySetting::maximumLODLevel, level))
        ApplyCheapChange();
}

void QualitySettings::SetLODBias(float bias)
{
    if (ChangeCurrent(&QualitySetting::lodBias, bias))
        ApplyCheapChange();
}

void QualitySettings::SetAntiAliasing(int samples)
{
    if (!ChangeCurrent(&QualitySetting::antiAliasing, samples))
        return;
    // The sample count must be mapped before the rebuild, so that a request for 5 is already 4
    // when the display is set up again.
    CheckConsistency();
    ApplyDisplayChange();
}

void QualitySettings::SetVSyncCount(int count)
{
    if (!ChangeCurrent(&QualitySetting::vSyncCount, count))
        return;
    CheckConsistency();
    ApplyDisplayChange();
}

QualitySettings& GetQualitySettings()
{
    // Needs a filled manager slot, as the pointer is dereferenced untested; GetQualitySettingsPtr
    // suits code that may run without one.
    return *static_cast<QualitySettings*>(GetManager(ManagerTable::kQualitySettings));
}

QualitySettings* GetQualitySettingsPtr()
{
    return static_cast<QualitySettings*>(GetManagerObject(ManagerTable::kQualitySettings));
}

IMPLEMENT_OBJECT_SERIALIZE(QualitySettings)
IMPLEMENT_CLASS_HAS_INIT(QualitySettings)
