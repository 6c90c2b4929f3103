// What the battle HUD reads and changes of the player's data: premium currency and gold, the
// current stage with its first-clear and repeat bonuses, the player's id and the save.
public interface IBattleHudData
{
    int Gold { get; }
    int Premium { get; }
    void SpendPremium(int amount);
    void Save();
    long PlayerId { get; }
    // 0 when no stage is current.
    int CurrentStageId { get; }
    bool CurrentStageCleared { get; }
    // The stage's bonus added to rewards A, B and C: first-clear or repeat.
    void GetStageBonus(bool firstClear, out int a, out int b, out int c);
    int ReviveItemsOwned { get; }
    // How many of the item the player owns.
    int ItemCount(int itemId);
    // The scenery prefab of the current stage, or null.
    VornaEngine.Object SceneryPrefab { get; }
    bool CounterFlag { get; }
}
