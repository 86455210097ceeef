#pragma once

#include <string>
#include <string_view>

namespace engine {

// `bytes` as text that the log and the state dump can always carry: every byte that is not part
// of a well-formed UTF-8 character, and every control character, becomes "\xNN". Saved strings
// and file names may hold anything.
std::string PrintableText(std::string_view bytes);

}  // namespace engine
