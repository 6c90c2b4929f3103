using System;
using System.Globalization;
using VornaEngine;

// Account data travels only over https:// or to this machine.
public static class ServiceAddress
{
    public static bool IsAllowed(string address)
    {
        Uri uri;
        if (address == null || !Uri.TryCreate(address, UriKind.Absolute, out uri))
            return false;
        if (uri.Scheme == Uri.UriSchemeHttps)
            return true;
        return uri.Scheme == Uri.UriSchemeHttp && (uri.Host == "127.0.0.1" || string.Equals(uri.Host, "localhost", StringComparison.OrdinalIgnoreCase));
    }

    // Logs the refusal of a disallowed address; true when the address may be used.
    public static bool Check(string who, string address)
    {
        if (IsAllowed(address))
            return true;
        Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.RefusedAddress, who, address));
        return false;
    }
}
