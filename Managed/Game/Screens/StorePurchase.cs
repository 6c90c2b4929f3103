// A store purchase as the store reports it to its listeners.
public class StorePurchase
{
    public string productIdentifier;
    public bool completed;
    public bool paid;
}
