using System.Globalization;
using VornaEngine;

// Record uids: the decimal text of a signed 64-bit number.
public static class RecordUid
{
    // A uid that is not a 64-bit number is replaced by the counter's next value, with an error
    // naming the definition id, rather than losing the save.
    public static long ToNumber(ref string uid, ref long counter, string errorFormat, int definitionId)
    {
        long number;
        if (long.TryParse(uid, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out number))
            return number;
        number = counter++;
        Debug.LogError(string.Format(CultureInfo.InvariantCulture, errorFormat, definitionId, uid, number));
        uid = number.ToString(CultureInfo.InvariantCulture);
        return number;
    }
}
