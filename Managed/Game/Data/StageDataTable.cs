using VornaEngine;

// The definition of one stage: its requirements, costs and reward sets, and the reward lists shown.
public class StageDataTable : MonoBehaviour, IDataTableEntry
{
    public const int SpecialArea = 20;
    public const int SpecialStageId = 601;

    // Picks the stage's default ally from the player's ally candidates.
    public int allyKey;
    public int field0;
    public int field1;
    public int field2;
    public int field3;
    public TextureRef texture;
    public RewardSlot[] rewards;
    public RewardSlot[] firstClearRewards;
    public RewardSlot[] repeatRewards;
    public int field4;
    public int stageId;
    public int field5;
    public int field6;
    public int area;
    public int group;
    public int field7;
    public int requiredStored;
    public int requiredStoreLevel;
    public int requiredPlayerLevel;
    public int requiredStage;
    public bool onceOnly;
    public int weeklyLimit;
    public int costCurrency1;
    // What the screens show as the price of playing a cleared stage again.
    public int replayCurrency1;
    public int costCurrency2;
    public int costPointsA;
    public int costPointsB;
    public int firstStored;
    public int firstStoreLevel;
    public int firstExperience;
    public int firstCurrency1;
    public int firstCurrency2;
    public int firstPointsA;
    public int firstPointsB;
    public int field8;
    public int field9;
    public int repeatStored;
    public int repeatExperience;
    public int repeatCurrency1;
    public int repeatCurrency2;
    public int repeatPointsA;
    public int repeatPointsB;
    public int thirdStored;
    public int thirdExperience;
    public int thirdCurrency1;
    public int thirdCurrency2;
    public int thirdPointsA;
    public int thirdPointsB;
    public int field10;
    public int field11;
    // The stage's name in text section 9; a hidden stage is left out of the area lists.
    public int nameText;
    public bool hidden;
    // The two values the area stage list shows beside a stage's name.
    public int listValueA, listValueB;
    // The stage's place within its chapter: the lowest one decides whether the chapter is open.
    public int order;
    // The stage's battle level and the level loaded on top of it.
    public string mainLevel;
    public string additiveLevel;

    public int GetId() { return stageId; }
    public int GetStageId() { return stageId; }

    public static bool IsSpecialId(int id)
    {
        return id == SpecialStageId;
    }

    public static bool IsSpecial(StageDataTable stage)
    {
        return DataTableBase.IsPresent(stage) && stage.stageId == SpecialStageId;
    }

    public Texture2D GetTexture()
    {
        return texture != null ? texture.GetResource() : null;
    }

    public void ResetFirstClearList() { firstClearRewards = RewardSlot.CloneArray(rewards); }
    public void ResetRepeatList() { repeatRewards = RewardSlot.CloneArray(rewards); }
    public void CopyFirstClearToRepeat() { repeatRewards = RewardSlot.CloneArray(firstClearRewards); }

    // Currency 1 (kind 1) and experience (kind 6) slots take the amounts of the given set.
    static void FillAmounts(RewardSlot[] list, int currency1, int experience)
    {
        if (list == null)
            return;
        foreach (RewardSlot s in list)
        {
            if (s == null)
                continue;
            if (s.Currency == CurrencyKind.Currency1)
                s.value = s.baseValue = currency1;
            else if (s.Currency == CurrencyKind.Experience)
                s.value = s.baseValue = experience;
        }
    }

    static void Clear(RewardSlot[] list)
    {
        if (list == null)
            return;
        foreach (RewardSlot s in list)
            if (s != null && ((DataTableBase.IsPresent(s.item) && s.item.category == ItemDataTable.EquipmentKind)
                || DataTableBase.IsPresent(s.unit)))
                s.value = s.baseValue = 0;
    }

    static void Grade(RewardSlot[] list)
    {
        if (list == null)
            return;
        foreach (RewardSlot s in list)
        {
            if (s == null)
                continue;
            if (DataTableBase.IsPresent(s.item) && s.item.category != ItemDataTable.EquipmentKind)
                s.value = s.baseValue = System.Math.Min(s.item.sortValue, 4);
            else if (DataTableBase.IsPresent(s.unit))
                s.value = s.baseValue = s.unit.GetRarity();
        }
    }

    public void FillAmounts()
    {
        FillAmounts(rewards, firstCurrency1, firstExperience);
        FillAmounts(firstClearRewards, firstCurrency1, firstExperience);
        FillAmounts(repeatRewards, repeatCurrency1, repeatExperience);
    }

    public void ClearRewards()
    {
        Clear(rewards);
        Clear(repeatRewards);
    }

    public void GradeRewards()
    {
        Grade(rewards);
        Grade(repeatRewards);
    }

    public void GradeFirstClearRewards()
    {
        Grade(firstClearRewards);
    }
}
