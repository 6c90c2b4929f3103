// A statistics record that fills itself from total primary attributes, a template, level and rank.
public interface IPrimaryStatsTarget
{
    void FillFromPrimary(CharPrimaryAttrib primary, UnitAttrib template, int level, int rank);
}
