// `rez2pack publish`: a release of content/ laid out for the file server and the bucket.
#pragma once

#include <string>
#include <vector>

namespace Rez2Pack {

extern const char* const PublishHelp;
int Publish(const std::vector<std::string>& argv);

}  // namespace Rez2Pack
