// A record of the save notation: writes its values in its fixed order.
public interface ISaveRecord
{
    void Serialize(SaveSerializer writer);
}
