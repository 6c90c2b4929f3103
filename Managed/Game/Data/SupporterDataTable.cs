using System.Collections;
using VornaEngine;

// The definition of one supporter. Of the base it uses id, affinity (`value2`), model number
// (`kind`) and name text index (`value4`).
public class SupporterDataTable : DataTableBase, ILoadableResource
{
    public SupporterLevelRecord lowLevel;
    public SupporterLevelRecord highLevel;
    public int powerClass;
    public int baseGrade;
    public TextureRef texture;
    // The name in text section 12 a supporter without skills shows for its effects.
    public int skillNameIndex;

    public int GetBaseGrade() { return baseGrade; }
    public int GetAffinity() { return value2; }
    public int GetModel() { return kind; }

    public int GetMaxGrade()
    {
        return System.Math.Min(baseGrade + 2, System.Math.Max(3, baseGrade));
    }

    public override int GetRarity()
    {
        return GetMaxGrade();
    }

    public Texture2D GetTexture()
    {
        return texture != null ? texture.GetResource() : null;
    }

    // Logs the first field that lies outside its table.
    public bool CheckFields()
    {
        if (!DefinitionIndex.CheckRange(this, "base grade", baseGrade, GameDataConstants.GradeCount)
            || !DefinitionIndex.CheckRange(this, "power class", powerClass, GameDataConstants.SupporterPower.Length))
            return false;
        foreach (SupporterLevelRecord r in new[] { lowLevel, highLevel })
            if (r != null && !(DefinitionIndex.CheckPairs(this, "attribute index", r.attributes)
                && DefinitionIndex.CheckPairs(this, "third list index", r.thirdAttributes)
                && DefinitionIndex.CheckPairs(this, "fourth list index", r.fourthAttributes)))
                return false;
        return true;
    }

    public IEnumerator LoadResources() { yield break; }
    public void Release() { }
    public void Retain() { }
    public bool IsLoaded() { return true; }
    public bool IsFinished() { return true; }
    public bool IsLoading() { return false; }
}
