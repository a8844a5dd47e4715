#pragma once
// The 24-bit BMP files the 3D views save: a 14-byte file header, a 40-byte
// information header, then the rows from the bottom up, each pixel blue,
// green, red and each row padded with zero bytes to a multiple of four.
// Written through the one save routine, so a failed write leaves any old
// file as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

// The whole file of the picture.
std::vector<uint8_t> TevBmpFileBytes(const TevImage& image);
// Writes it to path (a native path or one with backslashes); false with a
// line in *error when it was not written whole.
bool TevWriteBmpFile(const std::string& path, const TevImage& image, std::string* error = nullptr);
