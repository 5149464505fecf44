#pragma once
// The generator's one record of tone parameters and output format: plain values, which anyone
// may copy and compare. Every number starts at 0; the start-up sequence gives the working
// values. Owned by the generator for the life of the main window and written by it alone; UI
// thread only. The sound device and its buffer are the generator's own, not part of this record.
//
// Widths are those the arithmetic relies on: float = 32-bit single, int16/int32 signed.

#include <cstdint>

#include "audio/AudioFormat.h"

namespace vexa {

struct GeneratorState {
  // Tone parameters.
  float frequency = 0.0f;            // Hz; nothing is synthesised unless it is above 0
  float level = 0.0f;                // fraction of full scale, 0 to 1
  std::int16_t shape = 0;            // 0 Sine, 1 Square, 2 Sawtooth, 3 Ramp
  std::int32_t sampleRate = 0;       // 11025, 22050, 24000 or 48000
  std::int32_t bufferLength = 0;     // requested bytes: 4096, 8192, 16384 or 32768
  float ampFactor = 0.0f;            // the modulation's factor on the output's gain, -1 to +1,
                                     // as last read back from the output
  std::int32_t attenuation = 0;      // the selected attenuation, hundredths of a dB; every
                                     // new buffer starts at it
  float sweptFrequency = 0.0f;       // while a sweep runs, the pitch it sounded (0.1 Hz within
                                     // the wheels' range) as last read back from the output

  // Output records.
  WaveFormat waveFormat;  // the format of the next buffer
  BufferDesc bufferDesc;  // flags and byte count of the current buffer

  // The effects keep their working fields in records of their own (src/effects), owned by the
  // generator beside this one; the digit wheels' guard is the selector's own; loop counters
  // are locals of the procedures that loop.
};

}  // namespace vexa
