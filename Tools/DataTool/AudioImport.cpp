/*
 * Brings sound data into an AudioClip description and moves a clip's bytes between its serialized
 * form and a separate resource image. ExpandAudioData replaces a file reference with the file's
 * bytes and checks that the sound decodes. MoveToResourceImage cuts the bytes off the end of the
 * serialized clip and leaves their size and offset there; MoveFromResourceImage undoes this.
 * Problems are thrown as DataToolError with the caller's location text in front.
 */
#include "Tools/DataTool/AudioImport.h"

#include <stdio.h>
#include <string.h>

#include <nlohmann/json.hpp>

#include "Platform/AudioKit/SoundDecoder.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace
{
const size_t kMaxAudioFileBytes = size_t(1) << 30;

std::string AudioPathInFolder(const std::string& given, const std::string& folder)
{
    return IsAbsoluteFilePath(given) || folder.empty() ? given : AppendPathName(folder, given);
}

// The player would drop a clip whose bytes do not decode.
void CheckDecodes(const Json& fields, const std::vector<UInt8>& bytes, const std::string& where)
{
    Json::const_iterator type = fields.find("m_Type");
    // A missing or non-integer m_Type falls back to 0 as the type suggested to the decoder.
    const int suggestedType = type != fields.end() && type->is_number_integer() ? type->get<int>() : 0;
    std::string reason;
    if (!AudioKit::SoundDecoder::Decodes(bytes.data(), bytes.size(), suggestedType, reason))
        throw DataToolError(where + ": the sound does not decode: " + reason);
}
} // namespace

// Accepts either an array of bytes, which is checked and left as it is, or an object naming a
// file, which is replaced by the content. Other forms, such as a missing field or an empty array,
// are left untouched.
void AudioImport::ExpandAudioData(Json& fields, const std::string& descriptionFolder, const std::string& where)
{
    Json::iterator data = fields.find("m_AudioData");
    if (data != fields.end() && data->is_array() && !data->empty())
    {
        std::vector<UInt8> given;
        for (const Json& value : *data)
        {
            // A value that is not a byte ends the work without an error from here, and the field
            // stays as given.
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255)
                return;
            given.push_back(UInt8(value.get<int>()));
        }
        CheckDecodes(fields, given, where + ": m_AudioData");
        return;
    }
    if (data == fields.end() || !data->is_object())
        return;
    if (data->size() != 1 || !data->contains("file") || !(*data)["file"].is_string() || (*data)["file"].get_ref<const std::string&>().empty())
        throw DataToolError(where + ": m_AudioData: expected {\"file\": path of a sound file} or the bytes");
    const std::string path = AudioPathInFolder((*data)["file"].get<std::string>(), descriptionFolder);
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        throw DataToolError(where + ": m_AudioData: " + path + ": cannot be read");
    std::vector<UInt8> bytes;
    UInt8 chunk[65536];
    size_t got;
    // Reading stops once the limit is passed, so a huge file is not read to its end; the size
    // check below then refuses it.
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0 && bytes.size() <= kMaxAudioFileBytes)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // The error state must be read before fclose, after which the stream may no longer be used.
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed)
        throw DataToolError(where + ": m_AudioData: " + path + ": cannot be read");
    if (bytes.size() > kMaxAudioFileBytes)
        throw DataToolError(where + ": m_AudioData: " + path + ": larger than 1 GB");
    CheckDecodes(fields, bytes, where + ": m_AudioData: " + path);
    *data = std::move(bytes);
}

void AudioImport::MoveToResourceImage(const AudioClip& clip, std::vector<UInt8>& serialized, std::vector<UInt8>& resourceImage,
                                      const std::string& where)
{
    const size_t size = clip.m_AudioData.size();
    // The inline form is a four-byte count and the bytes padded to a multiple of four: 5 bytes
    // take 4 + 8 = 12.
    const size_t inlineBytes = 4 + ((size + 3) & ~size_t(3));
    if (serialized.size() < inlineBytes)
        throw DataToolError(where + ": the clip's data is not where its form keeps it");
    SInt32 count = 0;
    memcpy(&count, serialized.data() + serialized.size() - inlineBytes, 4);
    // The count in front of the tail must match the clip, which confirms that the data really
    // comes last. The new end of the image must also fit in 32 bits. Both checks come before any
    // change to the vectors.
    if (size_t(count) != size || resourceImage.size() + size > 0xffffffffu)
        throw DataToolError(where + ": the clip's data is not where its form keeps it");
    // Taken before the insert, so it is where the new bytes start. With 100 bytes present, a clip
    // of 5 leaves the pair 5, 100.
    const UInt32 offset = UInt32(resourceImage.size());
    resourceImage.insert(resourceImage.end(), clip.m_AudioData.begin(), clip.m_AudioData.end());
    serialized.resize(serialized.size() - inlineBytes);
    const UInt32 range[2] = { UInt32(size), offset };
    serialized.insert(serialized.end(), reinterpret_cast<const UInt8*>(range), reinterpret_cast<const UInt8*>(range) + 8);
}

void AudioImport::MoveFromResourceImage(std::vector<UInt8>& serialized, size_t dataStart, const std::string& resourceImage,
                                        const std::string& where)
{
    // dataStart is where the size and offset begin, and these 8 bytes must be the last ones.
    if (serialized.size() != dataStart + 8)
        throw DataToolError(where + ": the streamed clip does not end in the size and offset of its bytes");
    UInt32 range[2];
    memcpy(range, serialized.data() + dataStart, 8);
    const size_t size = range[0], offset = range[1];
    // The offset is checked first so that the subtraction cannot wrap. With a 100-byte image,
    // offset 95 and size 10 are refused because 10 > 5. The last limit keeps the size within the
    // signed count.
    if (offset > resourceImage.size() || size > resourceImage.size() - offset || size > 0x7fffffffu)
        throw DataToolError(where + ": the clip's " + std::to_string(size) + " bytes at offset " + std::to_string(offset) +
                            " lie outside the " + std::to_string(resourceImage.size()) + " bytes of its streamed resource file");
    serialized.resize(dataStart);
    const SInt32 count = SInt32(size);
    serialized.insert(serialized.end(), reinterpret_cast<const UInt8*>(&count), reinterpret_cast<const UInt8*>(&count) + 4);
    serialized.insert(serialized.end(), resourceImage.begin() + offset, resourceImage.begin() + offset + size);
    // Restores the padding: size 5 gets 3 zero bytes, and the outer % 4 gives none for size 8.
    serialized.resize(serialized.size() + ((4 - size % 4) % 4), 0);
}
