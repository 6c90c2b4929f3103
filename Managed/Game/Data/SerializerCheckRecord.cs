using System;
using System.Collections;
using System.Globalization;
using System.Text;

// The sample record of the serializer check: it writes itself as an ordered list of its five
// values and reads them back by position.
[Serializable]
public class SerializerCheckRecord : IPhpCustomSerializable
{
    public string text = "";
    public int number;
    public bool flag;
    public float single;
    public double dual;
    public char letter;
    public Hashtable table = new Hashtable();

    public byte[] Serialize()
    {
        ArrayList values = new ArrayList { text, number, flag, (double)single, dual };
        return PhpSerializer.Serialize(values);
    }

    public void Unserialize(byte[] data)
    {
        ArrayList values = (ArrayList)PhpSerializer.Deserialize(data);
        text = (string)values[0];
        number = Convert.ToInt32(values[1], CultureInfo.InvariantCulture);
        flag = Convert.ToBoolean(values[2], CultureInfo.InvariantCulture);
        single = Convert.ToSingle(values[3], CultureInfo.InvariantCulture);
        dual = Convert.ToDouble(values[4], CultureInfo.InvariantCulture);
    }

    public override string ToString()
    {
        return string.Format(CultureInfo.InvariantCulture, "{0} {1} {2} {3} {4}", text, number, flag, single, dual);
    }
}
