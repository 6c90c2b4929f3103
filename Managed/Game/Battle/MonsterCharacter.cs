using VornaEngine;

// The character of a combatant built from a monster definition: base attributes, weapon, model
// parts and name plate from the definition, and its kill reward for the killer.
public class MonsterCharacter : CharacterBase
{
    public const string PortraitChild = "Portrait";
    public const int NameSection = 7;
    const float PlateBase = 2.4f;

    public MonsterDefinition Definition;

    public override ICharacterDefinition GetDefinition()
    {
        return Definition;
    }

    public override void LoadBaseAttributes()
    {
        if (Definition != null && Definition.baseAttributes != null)
            BaseAttrib.CopyFrom(Definition.baseAttributes);
        else
            BaseAttrib.Reset();
        BaseLoaded = true;
    }

    public override void Die(IAttacker killer)
    {
        if (IsDead)
            return;
        base.Die(killer);
        ICharacter killerCharacter = killer != null ? killer.GetCharacter() : null;
        if (killerCharacter != null)
            killerCharacter.ReceiveKillReward(Definition != null ? Definition.killReward : null, true);
    }

    public override void Start()
    {
        TextMesh label = GetComponentInChildren<TextMesh>();
        Renderer labelRenderer = label != null ? label.GetComponent<Renderer>() : null;
        Transform portrait = Unit.FindChildRecursive(transform, PortraitChild);
        Renderer portraitRenderer = portrait != null ? portrait.GetComponent<Renderer>() : null;
        base.Start();
        if (Definition == null)
        {
            RemovePlates(label, labelRenderer, portrait, portraitRenderer);
            return;
        }
        if (Unit != null && Definition.weaponPrefab != null)
            Unit.EquipWeapon(Definition.weaponPrefab, null, 0, null, null);
        ModelPartSwapper swapper = Unit != null ? Unit.GetComponentInChildren<ModelPartSwapper>() : null;
        if (swapper != null && Definition.partPrefabs != null)
        {
            for (int i = 0; i < Definition.partPrefabs.Length && i < ModelPartSwapper.Slots; i++)
            {
                if (Definition.partPrefabs[i] != null)
                    swapper.SetPart(i, Definition.partPrefabs[i]);
            }
        }
        float raise = Definition.plateHeight - PlateBase;
        Texture2D picture = Definition.GetPortrait();
        if (portraitRenderer != null && picture != null)
        {
            Material shown = portraitRenderer.material;
            if (shown != null)
                shown.mainTexture = picture;
            portraitRenderer.enabled = true;
            Vector3 s = portrait.localScale;
            portrait.localScale = new Vector3(s.y * picture.width / picture.height, s.y, s.z);
            if (portrait.parent != null)
                portrait.parent.localPosition += new Vector3(0, raise, 0);
        }
        else if (label != null && labelRenderer != null && Definition.nameIndex != 0)
        {
            label.text = MonsterName(Definition.nameIndex);
            labelRenderer.enabled = true;
            label.transform.localPosition += new Vector3(0, raise, 0);
        }
        RemovePlates(label, labelRenderer, portrait, portraitRenderer);
    }

    // A plate whose renderer stayed off goes (a portrait with its parent).
    static void RemovePlates(TextMesh label, Renderer labelRenderer, Transform portrait, Renderer portraitRenderer)
    {
        if (portraitRenderer != null && !portraitRenderer.enabled)
            Destroy(portrait.parent != null ? portrait.parent.gameObject : portrait.gameObject);
        if (label != null && labelRenderer != null && !labelRenderer.enabled)
            Destroy(label.gameObject);
    }

    static string MonsterName(int index)
    {
        try
        {
            return GameRoot.GetText(NameSection, index);
        }
        catch (System.Exception e)
        {
            Debug.LogError(UnitTexts.MissingMonsterName + index + ": " + e.Message);
            return "";
        }
    }
}
