using VornaEngine;

// A hit-point bar in the scene that shrinks towards EmptyX with its character's hit points.
public class WorldHealthBar : MonoBehaviour
{
    public CharacterBase Character;
    public float EmptyX;
    public Vector3 FullPosition;
    public Vector3 FullScale;

    public void Start()
    {
        FullPosition = transform.localPosition;
        FullScale = transform.localScale;
    }

    public void Update()
    {
        if (Character == null)
        {
            enabled = false;
            return;
        }
        Apply(Ratio(Character.Hp / 100, Character.GetAttrib().MaxHp));
    }

    // 0 at or below 0, 1 at or above the maximum.
    public static float Ratio(int value, int maximum)
    {
        if (value <= 0)
            return 0;
        if (value >= maximum)
            return 1;
        return (float)value / maximum;
    }

    public void Apply(float t)
    {
        float c = Mathf.Clamp01(t);
        transform.localPosition = new Vector3(Mathf.Lerp(EmptyX, FullPosition.x, c), FullPosition.y, FullPosition.z);
        transform.localScale = new Vector3(FullScale.x * t, FullScale.y, FullScale.z);
    }
}
