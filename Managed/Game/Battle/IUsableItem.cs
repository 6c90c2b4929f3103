// The part of an item's record that using the item applies.
public interface IUsableItem
{
    StatusEffectDef[] Effects { get; }
    RecoveryEntry[] Recoveries { get; }
}
