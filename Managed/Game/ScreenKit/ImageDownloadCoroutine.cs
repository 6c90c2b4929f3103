using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// Downloads the pictures of list entries one after the other, in order; a failed download is
// logged and keeps the entry's picture. Addresses come from list data: only https to an allowed
// host, or http to this machine, is requested.
public static class ImageDownloadCoroutine
{
    public const string RefusedMessage = "ImageDownloadCoroutine: the picture address {0} is not allowed";
    public const string FailedMessage = "ImageDownloadCoroutine: the picture {0} could not be downloaded: {1}";

    // Hosts pictures may come from over https.
    public static readonly List<string> AllowedHosts = new List<string>();

    static readonly HashSet<string> refusedLogged = new HashSet<string>();

    public static IEnumerator Run(IEnumerable<IImageEntry> entries)
    {
        if (entries == null)
            yield break;
        using (IEnumerator<IImageEntry> e = entries.GetEnumerator())
        {
            while (e.MoveNext())
            {
                IImageEntry entry = e.Current;
                if (entry == null)
                    continue;
                string address = entry.ImageAddress;
                if (!IsAllowed(address))
                {
                    if (refusedLogged.Add(address ?? ""))
                        Debug.LogWarning(string.Format(RefusedMessage, address));
                    continue;
                }
                using (WWW request = new WWW(address))
                {
                    yield return request;
                    if (string.IsNullOrEmpty(request.error))
                        entry.Image = request.texture;
                    else
                        Debug.Log(string.Format(FailedMessage, address, request.error));
                }
            }
        }
    }

    public static bool IsAllowed(string address)
    {
        Uri uri;
        if (string.IsNullOrEmpty(address) || !Uri.TryCreate(address, UriKind.Absolute, out uri))
            return false;
        if (uri.Scheme == Uri.UriSchemeHttps)
            return AllowedHosts.Exists(h => string.Equals(h, uri.Host, StringComparison.OrdinalIgnoreCase));
        if (uri.Scheme == Uri.UriSchemeHttp)
            return uri.IsLoopback;
        return false;
    }
}
