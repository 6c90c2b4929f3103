#pragma once

// Fills bytes with a random (version 4) UUID; false when the system has no random source.
bool CreateRandomUUIDBytes(unsigned char bytes[16]);
