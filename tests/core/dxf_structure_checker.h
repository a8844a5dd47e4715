#pragma once
// An independent reader's view of a DXF file: it walks the code/value pairs
// and lists every complaint a strict reader would raise (empty when the file
// reads cleanly). It shares nothing with the writers.
#include <string>
#include <vector>

std::vector<std::string> CheckDxfStructure(const std::string& text);
