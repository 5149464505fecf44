// How the sound server lists the program: the names SDL hands it and the icon property that
// PulseAudio's client library takes from the environment, read back once the device is open.
// tests/app/test_sound_server.sh checks what a real server shows, where one can be started.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundDevice.h"

namespace vexa {
namespace {

// The Icon= of the desktop entry that is installed with the program.
std::string desktopEntryIcon() {
  std::ifstream entry(VEXA_DESKTOP_ENTRY);
  std::string line;
  while (std::getline(entry, line)) {
    if (line.rfind("Icon=", 0) == 0) return line.substr(5);
  }
  return {};
}

// One name the server shows: the variable that carries it (an SDL hint, which SDL also reads
// from the environment, or a PulseAudio property variable) and the value it must have.
struct ServerName {
  const char* variable;
  bool sdlHint;
  std::string expected;

  std::string readBack() const {
    const char* value = sdlHint ? SDL_GetHint(variable) : std::getenv(variable);
    return value ? value : "(unset)";
  }
};

const std::vector<ServerName>& serverNames() {
  static const std::vector<ServerName> names{
      {SDL_HINT_AUDIO_DEVICE_APP_NAME, true, "Vexa Generator"},
      {SDL_HINT_AUDIO_DEVICE_STREAM_NAME, true, "Test tone"},
      {"PULSE_PROP_application.icon_name", false, desktopEntryIcon()},
  };
  return names;
}

// Each test starts from an environment without these variables and leaves it as it found it.
class SoundServerNames : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const ServerName& name : serverNames()) {
      const char* value = std::getenv(name.variable);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name.variable);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      const char* variable = serverNames()[i].variable;
      if (saved_[i]) {
        setenv(variable, saved_[i]->c_str(), 1);
      } else {
        unsetenv(variable);
      }
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(SoundServerNames, NameTheProgramItsToneAndTheDesktopEntrysIcon) {
  ASSERT_FALSE(serverNames().back().expected.empty()) << "no Icon= in " << VEXA_DESKTOP_ENTRY;
  const auto device = SoundDevice::openDefault();
  for (const ServerName& name : serverNames()) {
    EXPECT_EQ(name.readBack(), name.expected) << name.variable;
  }
}

TEST_F(SoundServerNames, ANameTheUserSetIsKept) {
  for (const ServerName& name : serverNames()) setenv(name.variable, "chosen by the user", 1);
  const auto device = SoundDevice::openDefault();
  for (const ServerName& name : serverNames()) {
    EXPECT_EQ(name.readBack(), "chosen by the user") << name.variable;
  }
}

}  // namespace
}  // namespace vexa
