using System.Collections.Generic;
using VornaEngine;

// What the battle HUD reads and changes of the player's data: currencies, the current stage with
// its bonuses, rewards and retry prices, the team, supporters and allies the battle is built from,
// the items used in battle, the records a battle raises, the run id and the save.
public interface IBattleHudData
{
    int Gold { get; }
    int Premium { get; }
    void SpendPremium(int amount);
    void SpendGold(int amount);
    void Save();
    long PlayerId { get; }
    // The run id the stage start's reply gave.
    long RunId { get; }
    // 0 when no stage is current.
    int CurrentStageId { get; }
    bool CurrentStageCleared { get; }
    // The current stage's record (a scene component), or null.
    Transform CurrentStageTransform { get; }
    int CurrentStageLevel { get; }
    // The stage's bonus added to rewards A, B and C: first-clear or repeat.
    void GetStageBonus(bool firstClear, out int a, out int b, out int c);
    bool CurrentStageHasFollowUps { get; }
    int RetryGoldPrice { get; }
    int RetryPremiumPrice { get; }
    int ReviveItemsOwned { get; }
    // How many of the item the player owns.
    int ItemCount(int itemId);
    // The scenery prefab of the current stage, or null.
    VornaEngine.Object SceneryPrefab { get; }
    bool CounterFlag { get; }

    // The owned characters, the team's identifiers in order, the owned supporters and the chosen one.
    IList<CharAttrib> Characters { get; }
    IList<string> Team { get; }
    IList<SupporterAttrib> Supporters { get; }
    string SupporterSelection { get; }
    AttribBonusData[] GetLevelBonuses();
    // The ally list; null when none is set.
    CharAttrib[] Allies { get; set; }
    // The stage's default ally when the player set none, or null.
    CharAttrib ChooseDefaultAlly();
    // Allies join the party instead of fighting beside it.
    bool AllyMode { get; }

    // The i-th consumable the player equipped for battle; the count of them.
    int EquippedConsumableCount { get; }
    int EquippedConsumable(int i);
    // The last owned item with the id, or null.
    InvItemData FindLastItem(int itemId);
    // The item definition with the id, or null.
    ItemDataTable FindItemDefinition(int itemId);
    void ConsumeItem(InvItemData item, int amount);
    // What using a battle consumable applies, or null; its cooldown; whether a use consumes one.
    IUsableItem UsableOf(InvItemData item);
    float ItemCooldown(InvItemData item);
    bool IsConsumedOnUse(InvItemData item);
    // The shared revive item's template, or null when the tables lack it.
    ItemDataTable ReviveItemTemplate { get; }
    int ConsumeReviveItems(int amount);
    void AddReviveItems(int count);

    void CountKill();
    void RaiseBestCombo(int combo);
    void RaiseHighestHit(int value);

    // Offline results: experience, gold and points, the stage's reward and result.
    void GrantExperience(int amount);
    void AddGold(int amount);
    void AddPoints(int amount);
    // Grants the current stage's rewards with the given one (or none); the record granted, or null.
    LoadoutSlot GrantStageReward(LoadoutSlot reward);
    void RecordStageResult(int stageId, bool finished, bool won, int elapsedSeconds, int kills, int bestCombo);
    // The player's copy of a reward a reply describes.
    LoadoutSlot CopyReward(RewardRecord record);
    // The paid retry's prize offline: one of the current stage's rewards picked by weight and
    // granted; null when there is none.
    LoadoutSlot GrantRetryPrize();
}
