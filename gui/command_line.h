#pragma once

// The program's command line: --help, --version and the options an
// administrator scripts a fleet with. Read before the program opens any
// window, so it answers without a display.

#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>

namespace kestrix::gui {

// What the command line asks for. `status` is set when the program ends at
// once with it (an option answered, or the command line refused); `out` and
// `err` are then printed on standard output and standard error.
struct CommandLineAnswer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// What the command line works on beyond its arguments: where the system's
// credentials live, whether the caller is root, and how a password is read.
struct CommandLineSystem {
  std::string systemFolder;  // empty: the installation's (/etc/kestrix)
  std::optional<bool> root;  // nothing: whether the program runs as root
  // Where --password-stdin reads the password; nothing: standard input.
  std::FILE* input = nullptr;
};

// Reads `arguments` (the program's name first). The toolkit's own options
// (-platform, -session, ...) are accepted and left to the toolkit.
CommandLineAnswer readCommandLine(const QStringList& arguments,
                                  const CommandLineSystem& system = {});

// Reads the program's command line and prints the answer; returns the exit
// status when the program should end now, nothing when it starts as usual.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace kestrix::gui
