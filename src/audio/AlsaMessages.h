#pragma once
// ALSA's client library writes the details of every failed open to standard error (eight lines
// on a machine without a sound card). SDL loads that library whenever it looks for a device
// through ALSA; a first open may show them, but an output that retries every few seconds after
// a loss would fill the terminal with them.

namespace vexa {

// From now on, for the rest of the process, ALSA's library keeps its error messages to itself.
// Nothing where that library is not installed. Any thread; the first call does the work.
void quietAlsaMessages();

}  // namespace vexa
