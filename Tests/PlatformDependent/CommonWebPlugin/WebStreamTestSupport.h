/*
 * Gives the web stream tests their input and a way to look at the result. PackContainers writes
 * file contents and a batch file to a temporary folder, runs the Python writer on it and reads the
 * containers back into memory. DecodeContainer feeds such bytes to a VornaWebStream, whole or in
 * pieces, and waits for decompression; FileEntryBytes then joins one entry's blocks into a string.
 * Paths and texts for the shell are wrapped in single quotes, so they must not contain one.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PlatformDependent/CommonWebPlugin/FileStream.h"
#include "PlatformDependent/CommonWebPlugin/VornaWebStream.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

// A file that can't be opened gives an empty string, not an error.
inline std::string ReadBinaryFile(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream data;
    data << in.rdbuf();
    return data.str();
}

inline void WriteBinaryFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(data.data(), std::streamsize(data.size()));
}

inline std::string WebStreamWriterPath()
{
    return TestSourceFolder() + "/Tests/PlatformDependent/CommonWebPlugin/WebStreamWriter.py";
}

typedef std::vector<std::pair<std::string, std::string> > ContainerFiles;

struct ContainerSpec
{
    ContainerFiles files;
    // As on the writer's command line.
    std::string options;
};

// Containers packed by the writer script, in one run of it.
inline std::vector<std::string> PackContainers(const std::vector<ContainerSpec>& specs)
{
    TempFolder folder;
    std::string batch;
    // Runs on across the specs, so the contents of different containers don't share a path.
    int fileNumber = 0;
    for (size_t c = 0; c < specs.size(); c++)
    {
        std::string line = "'" + folder / ("out" + std::to_string(c)) + "' " + specs[c].options;
        for (const auto& file : specs[c].files)
        {
            std::string path = folder / ("file" + std::to_string(fileNumber++));
            WriteBinaryFile(path, file.second);
            line += " '" + file.first + "=" + path + "'";
        }
        batch += line + "\n";
    }
    WriteBinaryFile(folder / "batch", batch);
    std::string command = "python3 '" + WebStreamWriterPath() + "' --batch '" + folder / "batch" + "'";
    // A failed run is recorded but doesn't stop here; a container that wasn't written comes back
    // empty.
    EXPECT_EQ(system(command.c_str()), 0) << command;
    std::vector<std::string> containers;
    for (size_t c = 0; c < specs.size(); c++)
        containers.push_back(ReadBinaryFile(folder / ("out" + std::to_string(c))));
    return containers;
}

inline std::string PackContainer(const ContainerFiles& files, const std::string& options = "")
{
    return PackContainers({ { files, options } })[0];
}

// A stream (one reference, the caller's) fed with the bytes in pieces of at most maxPiece bytes,
// decompressed and updated.
inline VornaWebStream* DecodeContainer(const std::string& bytes, size_t maxPiece = 0, unsigned seed = 1)
{
    VornaWebStream* stream = new VornaWebStream(NULL, 0);
    stream->Retain();
    const UInt8* data = reinterpret_cast<const UInt8*>(bytes.data());
    if (maxPiece == 0)
        stream->FeedData(data, bytes.size(), true);
    else
    {
        srand(seed);
        size_t at = 0;
        while (at < bytes.size())
        {
            // 1 to maxPiece bytes, cut to what is left. The same seed repeats the same cuts.
            size_t piece = std::min(bytes.size() - at, size_t(rand()) % maxPiece + 1);
            stream->FeedData(data + at, piece, false);
            at += piece;
        }
        // No piece in the loop carries the end flag, so an empty last feed does.
        stream->FeedData(NULL, 0, true);
    }
    stream->WaitForDecompression();
    return stream;
}

// The bytes of one file of a memory-kind stream.
inline std::string FileEntryBytes(const FileStream::FileEntry& entry)
{
    std::string bytes;
    // start and end are offsets into the blocks laid end to end: with blocks of 100 bytes, offset
    // 250 would be byte 50 of block 2.
    for (UInt32 at = entry.start; at < entry.end; at++)
        bytes += char(entry.blocks[at / FileStream::kBlockSize][at % FileStream::kBlockSize]);
    return bytes;
}

// The output of a shell command.
inline std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        size_t read;
        while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

// `printf %s TEXT | sha1sum`'s 40 digits.
inline std::string Sha1SumOf(const std::string& text)
{
    // printf adds no newline, which would change the digest; the cut drops what sha1sum prints
    // after the digits.
    return CommandOutput("printf %s '" + text + "' | sha1sum").substr(0, 40);
}
