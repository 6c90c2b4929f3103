using System;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// The glows of an equipped item on its character: a level glow that grows with the item's level
// and a slot glow that grows with the strength of its slot definitions.
public class EquipmentEffect
{
    public EquipmentEffectSettings settings;
    public Transform levelGlow;
    public Transform slotGlow;
    public Color[] savedColors;
    public readonly List<Transform> levelList = new List<Transform>();
    public readonly List<Transform> slotList = new List<Transform>();
    public bool levelSaved;
    public float savedMinEmission;
    public float savedMaxEmission;
    public bool slotSaved;
    public float savedSlotMinEmission;
    public float savedSlotMaxEmission;
    public float savedSlotMinEnergy;
    public float savedSlotMaxEnergy;

    public static int SlotStrength(InvItemData item)
    {
        int s = 0;
        if (item.slots == null)
            return 0;
        foreach (ItemDataTable slot in item.slots)
            if (DataTableBase.IsPresent(slot))
                s += slot.baseGrade + (slot.baseGrade <= slot.sortValue && slot.sortValue >= 2 ? 5 : 1);
        return s;
    }

    public static int LevelColorIndex(int level)
    {
        return Math.Min(level / 10, ItemColors.LevelColors.Length - 1);
    }

    static void Enable(Transform t, bool on)
    {
        ParticleEmitter emitter = t.GetComponent<ParticleEmitter>();
        if (emitter != null)
            emitter.enabled = on;
        ParticleRenderer renderer = t.GetComponent<ParticleRenderer>();
        if (renderer != null)
            renderer.enabled = on;
    }

    public static void ApplyLevelRules(Transform t, int level, float minEmission, float maxEmission, Color[] colors)
    {
        Enable(t, level >= 4);
        float f = Math.Min((float)Math.Sqrt(Math.Max(level, 1)) / 10f, 1f);
        ParticleEmitter emitter = t.GetComponent<ParticleEmitter>();
        if (emitter != null)
        {
            emitter.minEmission = Math.Max(minEmission * f, 1f);
            emitter.maxEmission = Math.Max(maxEmission * f, 1f);
        }
        ParticleAnimator animator = t.GetComponent<ParticleAnimator>();
        if (animator != null && colors != null)
        {
            Color tint = ItemColors.LevelColors[LevelColorIndex(level)];
            Color[] keys = new Color[colors.Length];
            for (int i = 0; i < keys.Length; i++)
                keys[i] = colors[i] * tint;
            animator.colorAnimation = keys;
        }
    }

    static void ApplyLevelRules(Transform t, int level)
    {
        ParticleEmitter emitter = t.GetComponent<ParticleEmitter>();
        ParticleAnimator animator = t.GetComponent<ParticleAnimator>();
        ApplyLevelRules(t, level, emitter != null ? emitter.minEmission : 0f, emitter != null ? emitter.maxEmission : 0f,
            animator != null ? animator.colorAnimation : null);
    }

    public static void ApplySlotRules(Transform t, InvItemData item, float minEmission, float maxEmission, float minEnergy, float maxEnergy)
    {
        int s = SlotStrength(item);
        Enable(t, s >= 2);
        float g = Mathf.Clamp(s, 1, 24) / 24f;
        int n = item.GetSlotCount();
        float h = n > 1 ? 1f + (n - 1) * 0.25f : 1f;
        ParticleEmitter emitter = t.GetComponent<ParticleEmitter>();
        if (emitter == null)
            return;
        emitter.minEmission = minEmission * g;
        emitter.maxEmission = maxEmission * g;
        emitter.minEnergy = minEnergy * h;
        emitter.maxEnergy = maxEnergy * h;
    }

    static void ApplySlotRules(Transform t, InvItemData item)
    {
        ParticleEmitter e = t.GetComponent<ParticleEmitter>();
        if (e != null)
            ApplySlotRules(t, item, e.minEmission, e.maxEmission, e.minEnergy, e.maxEnergy);
        else
            ApplySlotRules(t, item, 0f, 0f, 0f, 0f);
    }

    static Transform Place(Transform prefab, Transform parent)
    {
        Transform glow = (Transform)Object.Instantiate(prefab);
        glow.parent = parent;
        glow.localPosition = prefab.localPosition;
        glow.localRotation = prefab.localRotation;
        glow.localScale = prefab.localScale;
        return glow;
    }

    static void DestroyAll(List<Transform> list)
    {
        foreach (Transform t in list)
            if (t != null)
                Object.Destroy(t.gameObject);
        list.Clear();
    }

    static EquipmentEffectSettings SettingsOf(InvItemData item)
    {
        return item != null && DataTableBase.IsPresent(item.record) ? item.record.effectSettings : null;
    }

    public void Attach(InvItemData item, IEquipmentEffectHost unit)
    {
        DestroyAll(levelList);
        DestroyAll(slotList);
        settings = SettingsOf(item);
        Transform point = unit.FindAttachPoint();
        if (point == null || settings == null)
            return;
        int level = item.level;
        if (settings.useUnitLevelObjects || settings.useUnitSlotObjects)
        {
            if (settings.useUnitLevelObjects)
                foreach (Transform t in unit.GetLevelObjects(0) ?? new Transform[0])
                    if (t != null)
                    {
                        ApplyLevelRules(t, level);
                        levelList.Add(t);
                    }
            if (settings.useUnitSlotObjects)
                foreach (Transform t in unit.GetSlotObjects(0) ?? new Transform[0])
                    if (t != null)
                    {
                        ApplySlotRules(t, item);
                        slotList.Add(t);
                    }
            return;
        }
        Transform child = unit.FindDescendant(point, settings.attachChildName);
        Transform placedLevel = null;
        if (settings.levelGlowPrefab != null && child != null && level >= 4)
            levelGlow = placedLevel = Place(settings.levelGlowPrefab, child);
        if (settings.slotGlowPrefab == null)
        {
            // A level glow joins the level list here too, so that the next attachment removes it.
            if (placedLevel != null)
            {
                ApplyLevelRules(placedLevel, level);
                levelList.Add(placedLevel);
            }
            return;
        }
        if (child != null && SlotStrength(item) >= 2)
            slotGlow = Place(settings.slotGlowPrefab, child);
        if (levelGlow != null)
        {
            ApplyLevelRules(levelGlow, level);
            levelList.Add(levelGlow);
        }
        if (slotGlow != null)
        {
            ApplySlotRules(slotGlow, item);
            slotList.Add(slotGlow);
        }
    }

    public void AttachSecond(InvItemData item, IEquipmentEffectHost unit)
    {
        Release();
        settings = SettingsOf(item);
        Transform point = unit.FindAttachPoint();
        Transform child = null;
        if (settings != null && !string.IsNullOrEmpty(settings.attachChildName) && point != null)
            child = unit.FindDescendant(point, settings.attachChildName);
        int level = item.level;
        if (settings != null && !settings.useUnitLevelObjects && settings.levelGlowPrefab != null && child != null && level >= 4)
            levelGlow = Place(settings.levelGlowPrefab, child);
        if (levelGlow != null)
        {
            ParticleEmitter e = levelGlow.GetComponent<ParticleEmitter>();
            if (!levelSaved)
            {
                ParticleAnimator a = levelGlow.GetComponent<ParticleAnimator>();
                savedMinEmission = e != null ? e.minEmission : 0f;
                savedMaxEmission = e != null ? e.maxEmission : 0f;
                savedColors = a != null ? a.colorAnimation : null;
                levelSaved = true;
            }
            ApplyLevelRules(levelGlow, level, savedMinEmission, savedMaxEmission, savedColors);
        }
        if (settings != null && !settings.useUnitSlotObjects && settings.slotGlowPrefab != null && child != null && SlotStrength(item) >= 2)
            slotGlow = Place(settings.slotGlowPrefab, child);
        if (slotGlow != null)
        {
            if (!slotSaved)
            {
                ParticleEmitter e = slotGlow.GetComponent<ParticleEmitter>();
                savedSlotMinEmission = e != null ? e.minEmission : 0f;
                savedSlotMaxEmission = e != null ? e.maxEmission : 0f;
                savedSlotMinEnergy = e != null ? e.minEnergy : 0f;
                savedSlotMaxEnergy = e != null ? e.maxEnergy : 0f;
                slotSaved = true;
            }
            ApplySlotRules(slotGlow, item, savedSlotMinEmission, savedSlotMaxEmission, savedSlotMinEnergy, savedSlotMaxEnergy);
        }
    }

    public void Release()
    {
        if (settings == null)
            return;
        if (levelGlow != null)
        {
            if (settings.useUnitLevelObjects)
            {
                if (levelSaved)
                {
                    ParticleEmitter e = levelGlow.GetComponent<ParticleEmitter>();
                    if (e != null)
                    {
                        e.minEmission = savedMinEmission;
                        e.maxEmission = savedMaxEmission;
                    }
                    ParticleAnimator a = levelGlow.GetComponent<ParticleAnimator>();
                    if (a != null && savedColors != null)
                        a.colorAnimation = savedColors;
                }
            }
            else
            {
                levelSaved = false;
                Object.Destroy(levelGlow.gameObject);
            }
        }
        levelGlow = null;
        if (slotGlow != null)
        {
            if (settings.useUnitSlotObjects)
            {
                ParticleEmitter e = slotGlow.GetComponent<ParticleEmitter>();
                if (slotSaved && e != null)
                {
                    e.minEmission = savedSlotMinEmission;
                    e.maxEmission = savedSlotMaxEmission;
                    e.minEnergy = savedSlotMinEnergy;
                    e.maxEnergy = savedSlotMaxEnergy;
                }
            }
            else
            {
                slotSaved = false;
                Object.Destroy(slotGlow.gameObject);
            }
        }
        slotGlow = null;
        settings = null;
    }
}
