#include "audio/OutputOrder.h"

#include <SDL.h>
#include <strings.h>

#include <algorithm>

namespace vexa {

namespace {

bool sameDriver(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool isServerDriver(std::string_view driver) { return sameDriver(driver, "pulseaudio"); }

// The driver SDL takes for `name`: the first of its drivers whose name begins with it, in any
// case (SDL 1.2's "pulse" still names the PulseAudio driver); `name` itself where none does,
// for SDL to refuse.
std::string_view driverNamed(std::string_view name, const std::vector<std::string>& sdlDrivers) {
  for (const std::string& driver : sdlDrivers) {
    if (sameDriver(std::string_view(driver).substr(0, name.size()), name)) return driver;
  }
  return name;
}

// The names in SDL's list form; an empty name names nothing.
std::vector<std::string_view> namesIn(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    if (!name.empty()) names.push_back(name);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return names;
}

// Appends `driver` to the SDL try at the end of `order`, or starts one.
void addSdlDriver(std::vector<OutputTry>& order, std::string_view driver) {
  if (order.empty() || order.back().server) order.push_back(OutputTry{});
  std::string& drivers = order.back().sdlDrivers;
  if (!drivers.empty()) drivers += ',';
  drivers += driver;
}

}  // namespace

std::vector<OutputTry> outputOrder(std::string_view named,
                                   const std::vector<std::string>& sdlDrivers) {
  std::vector<OutputTry> order;
  const std::vector<std::string_view> names = namesIn(named);
  if (names.empty()) {
    order.push_back(OutputTry{.server = true, .sdlDrivers = {}});
    for (const std::string& driver : sdlDrivers) {
      if (!isServerDriver(driver) && !playsIntoNothing(driver)) addSdlDriver(order, driver);
    }
    return order;
  }
  for (const std::string_view name : names) {
    if (!isServerDriver(driverNamed(name, sdlDrivers))) {
      addSdlDriver(order, name);
    } else if (std::none_of(order.begin(), order.end(),
                            [](const OutputTry& output) { return output.server; })) {
      order.push_back(OutputTry{.server = true, .sdlDrivers = {}});
    }
  }
  return order;
}

bool playsIntoNothing(std::string_view driver) {
  return sameDriver(driver, "dummy") || sameDriver(driver, "disk");
}

std::vector<std::string> sdlAudioDrivers() {
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
  return drivers;
}

}  // namespace vexa
