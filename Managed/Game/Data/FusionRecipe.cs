using System;

// Six ingredient character templates fused into one result character of a given level.
[Serializable]
public class FusionRecipe
{
    public const int IngredientCount = 6;

    public DataTable[] ingredients = new DataTable[IngredientCount];
    public DataTable result;
    public int resultLevel;
}
