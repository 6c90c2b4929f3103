#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Feeds bytes to a hash of 64-byte blocks: completes the buffered block first, hands each whole
// block to transform and keeps the rest in the buffer; length counts every byte ever fed.
template<class Transform>
inline void FeedHashBlocks(unsigned char (&buffer)[64], uint64_t& length, const void* data, size_t size, Transform transform)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const size_t used = size_t(length & 63);
    length += size;
    if (used != 0)
    {
        const size_t take = 64 - used < size ? 64 - used : size;
        std::memcpy(buffer + used, bytes, take);
        bytes += take;
        size -= take;
        if (used + take < 64)
            return;
        transform(buffer);
    }
    for (; size >= 64; bytes += 64, size -= 64)
        transform(bytes);
    if (size != 0)
        std::memcpy(buffer, bytes, size);
}

// The count of padding bytes (0x80, then zeros) that leaves room for the 8 length bytes at the
// end of the last block.
inline size_t HashPaddingSize(uint64_t length)
{
    const size_t used = size_t(length & 63);
    return used < 56 ? 56 - used : 120 - used;
}
