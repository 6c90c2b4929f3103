// Reads one record's values in the order its ISaveRecord.Serialize writes them.
public delegate T SaveRecordReader<T>(SaveDeserializer reader);
