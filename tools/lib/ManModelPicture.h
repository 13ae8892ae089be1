#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The rider's picture, 256 x 256 RGB, rows from the bottom of the picture up, each row
// left to right (the order a BMP stores them). It shows the face and hair, a wetsuit top
// with short sleeves, board shorts, bare arms and legs and booties, each painted on the
// region of the picture that the model's mapping gives that body piece. Pure white is
// the transparent colour of every picture, so the figure never uses it.
constexpr int kManPictureSize = 256;
std::vector<uint8_t> paintManPicture();

// Writes RGB pixels (rows bottom-up) as an uncompressed 24-bit BMP; false on failure.
bool writeManBitmap(const std::string& path, const std::vector<uint8_t>& rgb);
