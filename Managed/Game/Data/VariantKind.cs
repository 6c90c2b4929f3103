// The four presentation variants of the account window; a variant's text table carries its name.
public enum VariantKind
{
    Default = 0,
    Alpha = 1,
    Beta = 2,
    Gamma = 3,
}
