// `bingo verify`: works a round out again from its seed, its round number and the tables, and
// prints the fingerprint, the balls in call order and the cards, so they can be compared with
// what the game showed; given the round as the game saved it (--record), compares them itself.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

// `args` after "verify". Exit code 0 (printed, and with --record: everything matches), 1 (a
// mismatch, or the tables cannot be read), 2 (a bad command line, with one line on `err`).
int RunVerify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string VerifyUsage();

}  // namespace App
