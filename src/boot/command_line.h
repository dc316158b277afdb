#pragma once

#include <functional>
#include <string>

#include "boot/game_options.h"

namespace Melvo {

// A program that runs the game, and so takes the game's options.
struct GameProgram {
  std::string name;
  std::string description;
  // The name and help of the one argument that it requires, if any.
  std::string operand;
  std::string operandHelp;
  std::string footer;
  std::function<void(const GameOptions&, const std::string& operand)> run;
};

// All of such a program's main(). Whatever is thrown becomes one line and a failing status.
int RunProgram(const GameProgram& program, int argc, char** argv);

}  // namespace Melvo
