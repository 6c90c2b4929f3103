// What a package contents screen reads of the opener's package record: its product entry and
// the name shown as the title.
public interface IPackageSource
{
    object ProductEntry { get; }
    string DisplayName { get; }
}
