#pragma once

#include <string>
#include <string_view>

namespace Zumorix {

// Stands where a secret was.
inline constexpr std::string_view kWithheld = "***";

// A text that is fit to be shown or logged. It withholds the value of every JSON member that names a key,
// a secret, a token, a password or the identity value, even in JSON that is broken, quoted or among other
// words; and the secrets of the settings wherever they stand.
std::string WithholdSecrets(std::string_view text);

}  // namespace Zumorix
