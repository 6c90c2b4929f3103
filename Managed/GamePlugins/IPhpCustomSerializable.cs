// A class that writes and reads its own bytes in the PHP serialization format (the C: form).
public interface IPhpCustomSerializable
{
    byte[] Serialize();
    void Unserialize(byte[] data);
}
