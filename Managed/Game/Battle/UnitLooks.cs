using VornaEngine;

// How the unit looks: its stance, hidden renderers and attached effects, the weapon and
// equipment it wears and the parts its character dresses it with.
public partial class Unit
{
    public void SetStance(bool v)
    {
        if (stance == v)
            return;
        stance = v;
        SetWeaponVisible(!v);
        if (!v && stanceEffect != null)
        {
            Destroy(stanceEffect.gameObject, 0.1f);
            stanceEffect = null;
        }
    }

    public void SetRenderersHidden(bool hide)
    {
        SurfaceContactEffect contact = GetComponent<SurfaceContactEffect>();
        Renderer contactRenderer = contact != null && contact.Effect != null ? contact.Effect.GetComponent<Renderer>() : null;
        if (hide)
        {
            if (animation != null)
            {
                foreach (Component c in animation.GetComponentsInChildren(typeof(Renderer)))
                {
                    Renderer r = (Renderer)c;
                    if (r.enabled)
                    {
                        r.enabled = false;
                        hiddenRenderers.Add(r);
                    }
                }
            }
            if (contact != null)
                contact.enabled = false;
            if (contactRenderer != null)
                contactRenderer.enabled = false;
            return;
        }
        foreach (Renderer r in hiddenRenderers)
            if (r != null)
                r.enabled = true;
        if (contact != null)
            contact.enabled = true;
        if (contactRenderer != null)
            contactRenderer.enabled = true;
        hiddenRenderers.Clear();
    }

    public void ClearAttachedEffects()
    {
        if (weaponEffect != null)
        {
            weaponEffect.Stop();
            weaponEffect.HighlightOff(0);
        }
        for (int i = 0; i < attachedEffects.Length; i++)
        {
            Transform fx = attachedEffects[i];
            attachedEffects[i] = null;
            if (fx == null)
                continue;
            ParticleEmitter emitter = fx.GetComponent<ParticleEmitter>();
            if (emitter != null)
                emitter.emit = false;
            else
                Destroy(fx.gameObject);
        }
        if (loopSoundMode == 2)
        {
            AudioSource source = GetComponent<AudioSource>();
            if (source != null)
            {
                source.Stop();
                loopSoundMode = 0;
            }
        }
    }

    public void SetWeaponVisible(bool shown)
    {
        if (weaponEffect == null)
            return;
        if (shown)
            weaponEffect.Show(0);
        else
            weaponEffect.Hide(0);
    }

    // Replaces the weapon effect and takes the attack set of the new weapon's kind. A two-part
    // weapon of kind 13 is worn as its second part alone unless an attack set allows both parts.
    public void EquipWeapon(EffectBehaviour prefab, Transform firstExtra, int paletteIndex, Transform secondExtra, EffectParams options)
    {
        if (weaponEffect != null)
        {
            weaponEffect.HighlightOff(0);
            Destroy(weaponEffect.gameObject);
            weaponEffect = null;
        }
        if (prefab == null)
            return;
        UnitAttackSet[] sets = AttackSets();
        UnitTwinEffect twin = prefab as UnitTwinEffect;
        if (prefab.WeaponKind == 13 && twin != null && twin.SecondPrefab != null && !AllowsBothParts(sets))
        {
            prefab = twin.SecondPrefab;
            if (secondExtra != null)
                firstExtra = secondExtra;
            secondExtra = null;
        }
        int kind = prefab.WeaponKind;
        attackSet = sets != null ? FindAttackSet(sets, kind) : DefinitionAttackSet();
        Transform model = animation != null ? animation.transform : null;
        if (kind == 0 || model == null)
            return;
        EffectBehaviour instance = Instantiate(prefab) as EffectBehaviour;
        if (instance == null)
            return;
        weaponEffect = instance;
        if (!instance.Attach(model, firstExtra, paletteIndex, secondExtra, options))
        {
            Destroy(instance.gameObject);
            weaponEffect = null;
        }
    }

    UnitAttackSet[] AttackSets()
    {
        IUnitAttackSets sets = character != null ? character.GetDefinition() as IUnitAttackSets : null;
        return sets != null ? sets.AttackSets : null;
    }

    UnitAttackSet DefinitionAttackSet()
    {
        IUnitDefinition definition = GetUnitDefinition();
        return definition != null ? definition.AttackSet : null;
    }

    static bool AllowsBothParts(UnitAttackSet[] sets)
    {
        if (sets == null)
            return false;
        foreach (UnitAttackSet set in sets)
        {
            if (set == null)
                continue;
            int k = set.Kind;
            if (k == 7 || k == 9 || k == 11 || k == 13 || k == 15)
                return true;
        }
        return false;
    }

    // The first set of the kind; for kinds 12 and 13 failing that, the first of the general class.
    public static UnitAttackSet FindAttackSet(UnitAttackSet[] sets, int kind)
    {
        foreach (UnitAttackSet set in sets)
            if (set != null && set.Kind == kind)
                return set;
        if (kind != 12 && kind != 13)
            return null;
        foreach (UnitAttackSet set in sets)
            if (set != null && DataTable.KindToIndex(set.Kind) == 1)
                return set;
        return null;
    }

    public void AttachEquipment(int slot, Transform prefab, string boneName)
    {
        if (slot < 0 || slot >= equipment.Length)
            return;
        if (equipment[slot] != null)
            Destroy(equipment[slot].gameObject);
        equipment[slot] = null;
        if (prefab == null)
            return;
        Transform bone = FindBone(boneName);
        Transform instance = (Transform)Instantiate(prefab);
        instance.parent = bone;
        instance.localPosition = prefab.localPosition;
        instance.localRotation = prefab.localRotation;
        instance.localScale = prefab.localScale;
        equipment[slot] = instance;
    }

    // What the character dresses the unit with.

    void IUnitDressing.AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor)
    {
        EffectParams options = null;
        if (anchor != null)
        {
            options = new EffectParams();
            options.Offset = anchor.offset;
        }
        EquipWeapon(weapon, rightHand, variant, leftHand, options);
    }

    // A skinned part joins the model and follows the model's bones of the same names.
    void IUnitDressing.AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint)
    {
        if (attachPoint < 0 || attachPoint >= skinnedParts.Length)
            return;
        if (skinnedParts[attachPoint] != null)
            Destroy(skinnedParts[attachPoint].gameObject);
        skinnedParts[attachPoint] = null;
        Transform model = animation != null ? animation.transform : null;
        if (part == null || model == null)
            return;
        SkinnedMeshRenderer instance = Instantiate(part) as SkinnedMeshRenderer;
        if (instance == null)
            return;
        instance.transform.parent = model;
        instance.transform.localPosition = part.transform.localPosition;
        instance.transform.localRotation = part.transform.localRotation;
        instance.transform.localScale = part.transform.localScale;
        Transform[] templates = part.bones;
        if (templates != null && templates.Length > 0)
            instance.bones = FindBones(templates, model);
        SetLayerRecursive(instance.transform, gameObject.layer);
        skinnedParts[attachPoint] = instance;
    }

    void IUnitDressing.AttachToSlot(Transform part, int slot, string boneName)
    {
        AttachEquipment(slot, part, boneName);
    }

    bool IUnitDressing.HasSlotEffect(int slot)
    {
        return slot >= 0 && slot < slotEffects.Length && slotEffects[slot] != null;
    }

    void IUnitDressing.CreateSlotEffect(int slot, GameObject prefab)
    {
        if (slot >= 0 && slot < slotEffects.Length && slotEffects[slot] == null)
            slotEffects[slot] = new EquipmentEffect();
    }

    // The first slot's glows take the first place, every other slot's the second.
    void IUnitDressing.StartSlotEffect(int slot, InvItemData item)
    {
        if (slot < 0 || slot >= slotEffects.Length || slotEffects[slot] == null || item == null)
            return;
        if (slot == 0)
            slotEffects[slot].Attach(item, this);
        else
            slotEffects[slot].AttachSecond(item, this);
    }

    void IUnitDressing.StopSlotEffect(int slot)
    {
        if (slot >= 0 && slot < slotEffects.Length && slotEffects[slot] != null)
            slotEffects[slot].Release();
    }

    // The first grandchild of the unit with the attach point's name.
    public Transform FindAttachPoint()
    {
        foreach (Transform child in transform)
            foreach (Transform grandchild in child)
                if (grandchild.name == UnitTexts.AttachPoint)
                    return grandchild;
        return null;
    }

    public Transform FindDescendant(Transform root, string name)
    {
        if (root == null)
            return null;
        if (root.name == name)
            return root;
        return FindChildRecursive(root, name);
    }

    // Place 0 is the weapon's first part (or the whole one-part weapon), place 1 its second part.
    EffectBehaviour EquipmentPart(int place)
    {
        UnitTwinEffect twin = weaponEffect as UnitTwinEffect;
        if (twin != null)
            return place == 0 ? (EffectBehaviour)twin.First : place == 1 ? twin.Second : null;
        return place == 0 ? weaponEffect : null;
    }

    public bool HasEquipmentPart(int place)
    {
        return EquipmentPart(place) != null;
    }

    public Transform[] GetLevelObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.levelObjects : null;
    }

    public Transform[] GetSlotObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.slotObjects : null;
    }

    EquipmentPartObjects PartObjects(int place)
    {
        EffectBehaviour part = EquipmentPart(place);
        return part != null ? part.GetComponentInChildren<EquipmentPartObjects>() : null;
    }

    Transform FindBone(string boneName)
    {
        Transform bone = FindChild(transform, boneName);
        if (bone == null)
            bone = FindChildRecursive(transform, boneName);
        return bone != null ? bone : transform;
    }

    // The bone of an event's bone index: the unit itself for 0 and below or a missing bone.
    public Transform BoneOf(int index)
    {
        if (index <= 0)
            return transform;
        return FindBone(UnitTexts.BoneNames[index]);
    }

    public Transform[] FindBones(Transform[] templates, Transform root)
    {
        Transform[] bones = new Transform[templates.Length];
        for (int i = 0; i < templates.Length; i++)
            bones[i] = templates[i] != null ? FindChildRecursive(root, templates[i].name) : null;
        return bones;
    }
}
