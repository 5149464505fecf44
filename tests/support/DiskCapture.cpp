/*
 * Selects SDL's disk driver through environment variables, which must be set before SDL opens its
 * audio, and later reads the raw file back as floats in the machine's own byte order.
 */
#include "DiskCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace vexa::test {

DiskCapture::DiskCapture(const std::string& name)
    : path_((std::filesystem::temp_directory_path() /
             ("vexa-capture-" + name + "-" + std::to_string(::getpid()) + ".raw"))
                .string()) {
  std::filesystem::remove(path_);
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  ::unsetenv("SDL_DISKAUDIODELAY");  // paced like a real card
}

DiskCapture::~DiskCapture() { std::filesystem::remove(path_); }

std::vector<float> DiskCapture::read(int channels) const {
  std::ifstream in(path_, std::ios::binary);
  std::vector<float> interleaved;
  // A last piece shorter than a float ends the reading and is dropped; a missing file gives an
  // empty result.
  float value;
  while (in.read(reinterpret_cast<char*>(&value), sizeof value)) interleaved.push_back(value);
  std::vector<float> first;
  first.reserve(interleaved.size() / static_cast<std::size_t>(channels));
  // With 2 channels this keeps samples 0, 2, 4; channels must be at least 1.
  for (std::size_t i = 0; i < interleaved.size(); i += static_cast<std::size_t>(channels)) {
    first.push_back(interleaved[i]);
  }
  return first;
}

}  // namespace vexa::test
