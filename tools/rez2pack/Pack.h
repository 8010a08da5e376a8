// `rez2pack pack`: content/ into the read-only data folder's packaged content.
#pragma once

#include <string>
#include <vector>

namespace Rez2Pack {

extern const char* const PackHelp;
int Pack(const std::vector<std::string>& argv);

}  // namespace Rez2Pack
