using VornaEngine;

// An object on the battle field the player's unit collects by walking into it: items, a counter
// amount, an action on the unit and an effect, then it goes.
public class FieldPickup : MonoBehaviour
{
    const float ActionWindow = 5;
    const float Lifetime = 0.1f;

    // The player data in place of the player state's; without either nothing is granted.
    public static IPickupRewards GameData;

    public GameObject effectPrefab;
    public InvItemData item;
    public InvItemData itemTemplate;
    [SerializeField] ActionData action;
    public int count;
    public int counterKind;
    public int counterAmount;
    [SerializeField] bool collected;

    public ActionData Action { get { return action; } set { action = value; } }
    public bool Collected { get { return collected; } set { collected = value; } }

    public void OnTriggerEnter(Collider other)
    {
        if (collected)
            return;
        Unit unit = Unit.FromCollider(other);
        if (unit == null || !unit.IsTaggedPlayer())
            return;
        IPickupRewards rewards = GameData;
        if (rewards == null && GameDataManager.Instance != null)
            rewards = new PlayerPickupRewards(GameDataManager.Instance);
        if (rewards != null)
            Grant(rewards);
        if (action != null)
            unit.ProcessActionEvents(action, 0, ActionWindow);
        if (effectPrefab != null)
            Instantiate(effectPrefab, transform.position, transform.rotation);
        Animation a = GetComponent<Animation>();
        if (a != null)
            a.Play();
        collected = true;
        Destroy(gameObject, Lifetime);
    }

    void Grant(IPickupRewards rewards)
    {
        if (item != null)
            rewards.AddItem(item);
        if (count > 0)
        {
            ItemDataTable definition = itemTemplate != null ? itemTemplate.record : null;
            if (!DataTableBase.IsPresent(definition))
                Debug.LogError(string.Format(BattleFlowTexts.PickupWithoutTemplate, name));
            else if (definition.category == ItemDataTable.EquipmentKind)
                rewards.AddItems(definition, count, 0);
            else
                rewards.AddItems(definition, 1, count);
        }
        if (counterKind != 0 && counterAmount != 0)
            rewards.AddCounter(counterKind, counterAmount);
    }
}
