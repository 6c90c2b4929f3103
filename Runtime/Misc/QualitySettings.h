#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Serialize/SerializeTraits.h"

// One quality level: the rendering trade-offs chosen together under one name.
struct QualitySetting
{
    std::string name;
    int pixelLightCount = 0;
    int shadows = 0;
    int shadowResolution = 0;
    int shadowProjection = 0;
    int shadowCascades = 0;
    float shadowDistance = 0.0f;
    int blendWeights = 0;
    int textureQuality = 0;
    int anisotropicTextures = 0;
    int antiAliasing = 0;
    int vSyncCount = 0;
    bool softParticles = false;
    bool softVegetation = false;
    float lodBias = 0.0f;
    int maximumLODLevel = 0;

    // Clamps and maps every value into the set its readers accept.
    void CheckConsistency();

    DECLARE_SERIALIZE_NO_PPTR(QualitySetting)
};

// How a change of level reaches the texture system, the level-of-detail manager, the screen
// manager and the player preferences; null entries are owners that do not exist.
struct QualitySettingsHooks
{
    void (*setAnisotropicFiltering)(int mode);
    // The master texture limit, reloading every live texture.
    void (*setMasterTextureLimit)(int limit);
    void (*setLODBias)(float bias);
    void (*setMaximumLODLevel)(int level);
    // Sets the current resolution again, which rebuilds the display surface.
    void (*resetScreenResolution)();
    int (*getPreferenceInt)(const char* key, int defaultValue);
    void (*setPreferenceInt)(const char* key, int value);
};

QualitySettingsHooks& GetQualitySettingsHooks();

// The project's quality levels and the one in use, remembered in "VornaGraphicsQuality".
class QualitySettings : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(QualitySettings, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(QualitySettings)

public:
    enum { kDefaultLevelCount = 6, kDefaultCurrentLevel = 3 };

    QualitySettings(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;

    // The level at m_CurrentQuality ("Good" while no level is loaded).
    const QualitySetting& GetCurrent() const;
    int GetCurrentIndex() const { return m_CurrentQuality; }
    int GetLevelCount() const { return (int)m_QualitySettings.size(); }
    const QualitySetting& GetLevel(int index) const { return m_QualitySettings[index]; }
    std::vector<std::string> GetNames() const;

    // Clamps the index into the list, remembers it in the preferences and applies it.
    void SetCurrentIndex(int index, bool applyExpensiveChanges);
    // Pushes the current level to its owners; expensive changes compare against previousIndex.
    void ApplySettings(int previousIndex, bool applyExpensiveChanges);

    void SetPixelLightCount(int count);
    void SetSoftVegetation(bool enabled);
    void SetShadowCascades(int cascades);
    void SetShadowProjection(int projection);
    void SetShadowDistance(float distance);
    void SetBlendWeights(int weights);
    void SetMaximumLODLevel(int level);
    void SetLODBias(float bias);
    void SetAntiAliasing(int samples);
    void SetVSyncCount(int count);

    // Replaces the levels as they would be read from data, without the consistency check.
    void SetLevelsForLoading(const std::vector<QualitySetting>& levels) { m_QualitySettings = levels; }
    void SetCurrentIndexForLoading(int index) { m_CurrentQuality = index; }
    void SetStrippedMaximumLODLevel(int level) { m_StrippedMaximumLODLevel = level; }
    int GetStrippedMaximumLODLevel() const { return m_StrippedMaximumLODLevel; }

    static void InitializeClass();
    static void CleanupClass();

    // The default level i of the six.
    static QualitySetting GetDefaultLevel(int index);

private:
    QualitySetting& Current() { return m_QualitySettings[m_CurrentQuality]; }
    // Stores the value in the current level; false when there is no level or the value is the same.
    template<class T> bool ChangeCurrent(T QualitySetting::*field, T value);
    void ClampCurrentIndex();
    void ApplyCheapChange();
    void ApplyDisplayChange();

    std::vector<QualitySetting> m_QualitySettings;
    int m_StrippedMaximumLODLevel;
    int m_CurrentQuality;
};

QualitySettings& GetQualitySettings();
// Null when the slot is empty.
QualitySettings* GetQualitySettingsPtr();

int RegisterClass_QualitySettings();
