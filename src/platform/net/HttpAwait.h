// Awaiting an HttpRequest inside the engine's tasks: polled once per frame until it ends.
#pragma once

#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"

namespace Platform {

// co_await WhenDone(request) resumes in the frame in which the started request ends.
inline Wait::Awaiter WhenDone(HttpRequest& request) {
  return Wait::Until([&request] { return request.Poll(); });
}

}  // namespace Platform
