#pragma once
// What a volume mixer shows for the program's stream: the program's name, what it plays and
// the icon of its desktop entry, instead of the binary's name and a generic "Audio Stream".

namespace vexa {

inline constexpr const char* kProgramName = "Vexa Generator";
inline constexpr const char* kStreamName = "Test tone";
inline constexpr const char* kIconName = "io.github.vexa.Generator";  // Icon= of the desktop entry

}  // namespace vexa
