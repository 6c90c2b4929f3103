using VornaEngine;

// The sprite frames of a plain soldier: one list per state (idle, walk, attack, fall, hit), and what
// picks the set for a squad: class code, the two flags and the weapon kinds.
public class SoldierFrameSet : MonoBehaviour
{
    public SoldierFrameList[] lists = new SoldierFrameList[5];
    public int classCode;
    public bool flagA;
    public bool flagB;
    public int weaponKind;
    public int secondaryWeaponKind;

    // The list of a figure state, or null.
    public SoldierFrameList ForState(int state)
    {
        int i;
        switch (state)
        {
            case 1: i = 0; break;
            case 3: i = 1; break;
            case 4: i = 2; break;
            case 2: i = 3; break;
            case 5: i = 4; break;
            default: return null;
        }
        return lists != null && i < lists.Length ? lists[i] : null;
    }
}
