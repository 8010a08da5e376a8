// Registers the UI's frame-loop systems (input, particles, render) once per engine run;
// Application::Reset drops them, and the next canvas or input call puts them back.
#pragma once

namespace Platform::UISystems {

void Ensure();

}  // namespace Platform::UISystems
