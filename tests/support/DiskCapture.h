#pragma once
// Routes SDL's output into a file (the `disk` driver) for the rest of this test process, and
// reads back what the device played. One file per test, so tests can run in parallel.

#include <string>
#include <vector>

namespace vexa::test {

class DiskCapture {
 public:
  // Must be constructed before the sound device is opened. `name` makes the file unique.
  explicit DiskCapture(const std::string& name);
  ~DiskCapture();

  // Every frame written so far, first channel only, as floats.
  std::vector<float> read(int channels) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vexa::test
