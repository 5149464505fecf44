#pragma once
// What the process writes to its standard error (the sound libraries' own messages) while one
// lives: file descriptor 2 goes to a scratch file, and back when the text is read or the
// capture ends. One at a time; no other thread may redirect descriptor 2 meanwhile.

#include <cstdio>
#include <string>

namespace vexa::test {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything written since the capture began; ends the capture.
  std::string text();

 private:
  void restore();

  std::FILE* file_;
  int saved_ = -1;
};

}  // namespace vexa::test
