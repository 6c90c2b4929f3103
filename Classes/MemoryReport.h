#pragma once

#include <string>

// The player's memory at this moment, for --memory-report: the peak and current bytes of every
// memory label that held any, and what the process holds apart from them (the C heap outside the
// labels, the script runtime's collected heap, and the resident pages of the rasterizer's and the
// script runtime's code and of anonymous maps), with the process's peak resident size.
std::string BuildMemoryReport();
