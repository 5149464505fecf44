#pragma once
// Which sound outputs to try, and in what order, for the drivers the user names in
// SDL_AUDIODRIVER (a list separated by commas, each name in any case and as short as still
// tells the driver, as SDL reads it).
//
// The session's PulseAudio server (or PipeWire's PulseAudio service) is always spoken to by the
// program's own client, never through SDL's PulseAudio driver: with nothing named it is tried
// first, and where the user names "pulseaudio" it is tried in that place. SDL plays every other
// driver named, a run of them at a time, in the user's order. With nothing named, SDL then
// tries its own drivers in its own order, less its PulseAudio driver (the server has just been
// tried) and the drivers that play into nothing or a file, which SDL takes only when named.
//
// Threads: any; it reads only what it is given.

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct OutputTry {
  bool server = false;     // the program's own client of the session's sound server
  std::string sdlDrivers;  // otherwise SDL, with these drivers in SDL's list form ("alsa,jack")

  bool operator==(const OutputTry&) const = default;
};

// The tries for `named` (SDL_AUDIODRIVER's value, "" when unset), given `sdlDrivers`, the
// drivers the SDL library was built with, in its order. Never empty.
std::vector<OutputTry> outputOrder(std::string_view named,
                                   const std::vector<std::string>& sdlDrivers);

// Whether SDL's `driver` plays into nothing or a file (its dummy and disk drivers), which SDL
// takes only when they are named.
bool playsIntoNothing(std::string_view driver);

// The drivers the SDL library loaded was built with, in SDL's order.
std::vector<std::string> sdlAudioDrivers();

}  // namespace vexa
