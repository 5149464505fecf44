#pragma once
// The key filters of the sweep's text boxes: they decide, before a typed character is
// inserted, whether it keeps the box's text a well-formed number. The caller swallows a
// rejected key (sets its code to 0) and sounds the system beep; the filters change nothing.
// Texts are in UTF-16 code units, as the text box counts its characters and its caret.
// Pure functions, callable from any thread.

#include <cstdint>
#include <string_view>

namespace vexa {

// Key codes the filters know besides the characters "0" to "9", "-" and ".".
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;

// An optionally negative whole number of at most `maxLength` characters; Backspace always
// passes. `text` is the box's
// text before the key, `selStart` its caret position (from 0; the start of the selection when
// there is one), `key` the typed character's code. True when the key is accepted.
bool IntegerKeyFilter(std::u16string_view text, int selStart, std::int16_t maxLength, int key);

// An optionally negative number of at most `maxLength` characters with at most one "." and at
// most `decimals` characters after it. The count of decimals is enforced only while exactly
// that many characters follow the point. Enter and Backspace always pass. Arguments as above.
bool DecimalKeyFilter(std::u16string_view text, int selStart, std::int16_t maxLength,
                      std::int16_t decimals, int key);

}  // namespace vexa
