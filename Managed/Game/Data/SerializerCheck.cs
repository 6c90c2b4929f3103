using System.Text;
using VornaEngine;

// A diagnostic: writes a sample record in the PHP serialization format, logs it and reads it back.
public class SerializerCheck : MonoBehaviour
{
    void Start()
    {
        SerializerCheckRecord record = new SerializerCheckRecord();
        record.text = "sample";
        record.number = 101;
        record.flag = true;
        record.single = 1.5f;
        record.dual = 2.25;
        record.letter = 'v';
        record.table["first"] = "one";
        record.table["second"] = 2;
        byte[] written = PhpSerializer.Serialize(record);
        Debug.Log(Encoding.UTF8.GetString(written));
        PhpSerializer.AllowType(typeof(SerializerCheckRecord));
        SerializerCheckRecord read = (SerializerCheckRecord)PhpSerializer.Deserialize(written, typeof(SerializerCheckRecord));
        Debug.Log(read.ToString());
    }
}
