#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"
#include "Tools/DataTool/TypeTreeJson.h"

class AudioClip;

// An AudioClip whose "m_AudioData" names a sound file ({"file": path relative to the description's
// folder}) takes the file's bytes. A clip with "m_Stream" 2 keeps its bytes in the streamed
// resource file beside the output ("<output>.resS"): its serialized form then holds "ri_size" and
// "ri_offset" where the bytes would be.
class AudioImport
{
public:
    // Replaces the file reference by the bytes; nothing happens without one. Errors are thrown.
    static void ExpandAudioData(Json& fields, const std::string& descriptionFolder, const std::string& where);
    // For a file-streamed clip: moves the inline bytes at the end of its serialized form to the
    // resource image and writes their size and offset in their place.
    static void MoveToResourceImage(const AudioClip& clip, std::vector<UInt8>& serialized, std::vector<UInt8>& resourceImage,
                                    const std::string& where);
    // The inverse for a dump: the size and offset at dataStart, the last 8 bytes of the form, give
    // way to the inline bytes they name in the resource image.
    static void MoveFromResourceImage(std::vector<UInt8>& serialized, size_t dataStart, const std::string& resourceImage,
                                      const std::string& where);
};
