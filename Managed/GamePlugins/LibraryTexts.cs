// The fixed texts of the plugin-script library.
public static class LibraryTexts
{
    public const string EscapePattern = @"\\u(?<Value>[a-zA-Z0-9]{4})";
    public const string EscapeGroup = "Value";
    public const string QueryMarker = "?";
    public const char PairSeparator = '&';
    public const char ValueSeparator = '=';
    // An address of the form name@domain.
    public const string AddressPattern = @"^[a-z0-9](?:[a-z0-9._%+-]{0,62}[a-z0-9])?@(?:[a-z0-9-]+\.)+[a-z]{2,9}\.?$";
    public const string SleepHook = "__sleep";
    public const string WakeupHook = "__wakeup";
    // A placeholder: the native service's real settings are not part of this library.
    public const string NativeSettingsText = "native-service-settings-placeholder-000000000000";
    public const int NativeSettingsNumber = 1;
    public static readonly string[] ListenerPrefixes =
    {
        "Native event 1: ", "Native event 2: ", "Native event 3: ",
        "Native event 4: ", "Native event 5: ", "Native event 6: "
    };
    // The test screen's buttons, first column then second, row by row.
    public static readonly string[] TestScreenLabels =
    {
        "Start", "Available", "Resume", "Suspend", "Show Offers", "Player Data", "Send Event"
    };
}
