// A result whose three marker texts tell which full lists the reply carries: a marker other than
// the no-change text announces its list.
public interface IChangeMarkers
{
    string ItemsMarker { get; }
    string CharactersMarker { get; }
    string SupportersMarker { get; }
}
