using VornaEngine;

// The score service's RSA public key (Base64 of its DER form), used by the score service and the
// account flow; it comes from the settings and is empty until they set it.
public class GameCenterKey : MonoBehaviour
{
    static string key;

    public static string GetKey()
    {
        if (key == null)
        {
            key = GameSettings.Get(AccountTexts.ServiceKeySetting, "");
            if (key.Length == 0)
                Debug.LogError(AccountTexts.NoServiceKey);
        }
        return key;
    }

    internal static void SetKey(string value)
    {
        key = value;
    }
}
