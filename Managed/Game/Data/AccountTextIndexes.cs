using System;

// Where the account window's eleven texts stand in a text table: a section and a line per text
// (name label, password label, remember, login, registration, name hint, password hint, fourth
// input label, registration failed, registered, name taken).
[Serializable]
public class AccountTextIndexes
{
    public const int Count = 11;
    public string section = "Account";
    public int[] lines = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
}
