#pragma once

#include <string>
#include <vector>

#include "Tools/DataTool/TypeTreeJson.h"

// Prints a serialized file as the JSON description DataFileBuilder reads: every object with its
// class, path ID and fields, references to objects of the file by name (an object's unique
// "m_Name") or "#<path ID>", script behaviours with their script's fields (through the script
// runtime, see DataToolScripts). Building the description again gives the same bytes.
class DataFileDumper
{
public:
    // Errors are thrown as DataToolError.
    static Json Dump(const std::string& path);
};
