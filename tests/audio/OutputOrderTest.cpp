// The outputs tried for what the user names in SDL_AUDIODRIVER: the sound server is always the
// program's own client, wherever SDL's PulseAudio driver would have met it, and SDL plays the
// rest in the user's order.
#include "audio/OutputOrder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vexa {

void PrintTo(const OutputTry& output, std::ostream* os) {
  *os << (output.server ? "server" : "SDL " + output.sdlDrivers);
}

namespace {

// The drivers of Debian's SDL 2.26, in its order.
const std::vector<std::string> kSdlDrivers = {"pulseaudio", "alsa", "sndio", "pipewire",
                                              "dsp",        "disk", "dummy"};

const OutputTry kServer{.server = true, .sdlDrivers = {}};
OutputTry sdl(const char* drivers) { return OutputTry{.server = false, .sdlDrivers = drivers}; }

struct OrderCase {
  const char* name;
  const char* named;  // SDL_AUDIODRIVER
  std::vector<OutputTry> order;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OutputOrderFor : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OutputOrderFor, TriesTheServerItselfAndSdlForTheRest) {
  EXPECT_EQ(outputOrder(GetParam().named, kSdlDrivers), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Named, OutputOrderFor,
    ::testing::Values(
        // SDL's own choice, less its PulseAudio driver and the ones that play to nothing.
        OrderCase{"Nothing", "", {kServer, sdl("alsa,sndio,pipewire,dsp")}},
        OrderCase{"OnlyCommas", ",,", {kServer, sdl("alsa,sndio,pipewire,dsp")}},
        OrderCase{"PulseAudio", "pulseaudio", {kServer}},
        OrderCase{"PulseAudioInCapitals", "PulseAudio", {kServer}},
        OrderCase{"SdlOnesPulse", "pulse", {kServer}},
        OrderCase{"Disk", "disk", {sdl("disk")}},
        OrderCase{"AlsaAsTyped", "ALSA", {sdl("ALSA")}},
        OrderCase{"UnknownLeftToSdlToRefuse", "no-such-driver", {sdl("no-such-driver")}},
        OrderCase{"ServerFirst", "pulseaudio,alsa", {kServer, sdl("alsa")}},
        OrderCase{"ServerBetween", "alsa,pulseaudio,jack,dummy",
                  {sdl("alsa"), kServer, sdl("jack,dummy")}},
        OrderCase{"RunOfSdlDrivers", "pipewire,,alsa", {sdl("pipewire,alsa")}},
        OrderCase{"ServerOnce", "pulseaudio,alsa,pulse", {kServer, sdl("alsa")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputOrder, SdlDriversAreTheLibrarysOwnInItsOrder) {
  const std::vector<std::string> drivers = sdlAudioDrivers();
  ASSERT_FALSE(drivers.empty());
  EXPECT_EQ(drivers.back(), "dummy") << "SDL lists its null driver last";
}

}  // namespace
}  // namespace vexa
