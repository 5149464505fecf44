/*
 * Swaps descriptor 2 with dup2 and keeps a duplicate of the old one for putting it back.
 */
#include "StderrCapture.h"

#include <unistd.h>

namespace vexa::test {

StderrCapture::StderrCapture() : file_(std::tmpfile()) {
  // Text buffered earlier still goes to the old destination, not into the scratch file.
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  dup2(fileno(file_), STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
  restore();
  std::fclose(file_);
}

std::string StderrCapture::text() {
  restore();
  std::rewind(file_);
  std::string written;
  for (int c; (c = std::fgetc(file_)) != EOF;) written += static_cast<char>(c);
  return written;
}

void StderrCapture::restore() {
  // Already restored, as when the destructor runs after text().
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  saved_ = -1;
}

}  // namespace vexa::test
