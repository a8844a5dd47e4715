#pragma once
// Pictures between Qt's QImage and the plain TevImage, and picture files.
#include <string>

#include "platform/image.h"

class QImage;

TevImage TevImageFromQImage(const QImage& image);
QImage TevImageToQImage(const TevImage& image);

// Writes the picture as a PNG file; false when it cannot be written or the
// picture is not valid.
bool TevSaveImagePng(const TevImage& image, const std::string& path);
