using System;
using System.Globalization;
using System.Text;
using VornaEngine;

// Replaces characters the game's font cannot show by their counterparts in the other repertoire.
public class TextCharacterFilter : MonoBehaviour
{
    public TextAsset baseText;
    public TextAsset pairOneFirstText;
    public TextAsset pairOneSecondText;
    public TextAsset pairTwoFirstText;
    public TextAsset pairTwoSecondText;

    char[] baseChars;
    char[] pairOneFirst;
    char[] pairOneSecond;
    char[] pairTwoFirst;
    char[] pairTwoSecond;

    static TextCharacterFilter live;

    internal static TextCharacterFilter Live
    {
        get { return live; }
    }

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref live, this))
            return;
        Build(TextOf(baseText), TextOf(pairOneFirstText), TextOf(pairOneSecondText),
              TextOf(pairTwoFirstText), TextOf(pairTwoSecondText));
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    static string TextOf(TextAsset asset)
    {
        return asset != null ? asset.text : null;
    }

    // The character arrays from the five texts; an absent text leaves its array (and its pair's) absent.
    internal void Build(string baseSet, string oneFirst, string oneSecond, string twoFirst, string twoSecond)
    {
        baseChars = baseSet != null ? baseSet.ToCharArray() : null;
        BuildPair(1, oneFirst, oneSecond, out pairOneFirst, out pairOneSecond);
        BuildPair(2, twoFirst, twoSecond, out pairTwoFirst, out pairTwoSecond);
    }

    static void BuildPair(int pair, string first, string second, out char[] firstChars, out char[] secondChars)
    {
        firstChars = null;
        secondChars = null;
        if (first == null || second == null)
            return;
        if (first.Length != second.Length)
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, GameTexts.FilterFirstLength, pair, first.Length));
            Debug.Log(string.Format(CultureInfo.InvariantCulture, GameTexts.FilterSecondLength, pair, second.Length));
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameTexts.FilterUnequalPair, pair));
        }
        firstChars = first.ToCharArray();
        secondChars = second.ToCharArray();
    }

    public static bool IsSupported(char c, bool skipBase)
    {
        if (live == null)
            return false;
        if (live.baseChars != null && !skipBase && Array.IndexOf(live.baseChars, c) >= 0)
            return true;
        switch (GameAssets.CharSetMode)
        {
            case 1:
            case 3:
                return live.pairOneFirst != null && Array.IndexOf(live.pairOneFirst, c) >= 0;
            case 2:
                return live.pairTwoSecond != null && Array.IndexOf(live.pairTwoSecond, c) >= 0;
            default:
                return false;
        }
    }

    // U+0000 when the character has no counterpart.
    public static char MapCharacter(char c)
    {
        if (live == null || live.pairOneFirst == null || live.pairOneSecond == null ||
            live.pairTwoFirst == null || live.pairTwoSecond == null)
            return '\0';
        switch (GameAssets.CharSetMode)
        {
            case 1:
            case 3:
                return Counterpart(c, live.pairTwoSecond, live.pairTwoFirst);
            case 2:
                return Counterpart(c, live.pairOneFirst, live.pairOneSecond);
            default:
                return '\0';
        }
    }

    // Past the shorter text of an unequal pair there is no counterpart.
    static char Counterpart(char c, char[] from, char[] to)
    {
        int index = Array.IndexOf(from, c);
        return index >= 0 && index < to.Length ? to[index] : '\0';
    }

    public static string Filter(string text)
    {
        if (string.IsNullOrEmpty(text))
            return text;
        StringBuilder filtered = new StringBuilder(text.Length);
        foreach (char c in text)
        {
            if (IsSupported(c, false))
            {
                filtered.Append(c);
                continue;
            }
            char mapped = MapCharacter(c);
            filtered.Append(mapped != '\0' ? mapped : c);
        }
        return filtered.ToString();
    }
}
