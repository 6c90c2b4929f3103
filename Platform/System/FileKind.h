#pragma once

#include <sys/stat.h>

// What an entry that is not a regular file is, for messages: "a FIFO", "a folder", ...
inline const char* NonRegularFileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}
