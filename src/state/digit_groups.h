#pragma once

#include <string>
#include <string_view>

namespace brainspin {

// A run of decimal digits with its thousands separated by "," ("1234567" -> "1,234,567"), as the
// machine's captions and the panel show numbers.
std::string GroupThousands(std::string_view digits);

}  // namespace brainspin
