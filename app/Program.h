#pragma once
// The zarq program: its commands and options.
namespace zarq {

int RunProgram(int argc, char** argv);

}  // namespace zarq
