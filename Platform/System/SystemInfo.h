#pragma once

// The number of processors online (at least 1), or the count set for tests.
int GetProcessorCount();
// Makes GetProcessorCount answer count; 0 goes back to the system's answer.
void SetProcessorCountOverride(int count);
