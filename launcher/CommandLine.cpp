#include "launcher/CommandLine.h"

#include <string>

namespace launcher {
namespace {

void PrintUsage(std::FILE* stream, const ProgramIdentity& identity) {
  const std::string name(identity.name);
  std::fprintf(stream,
               "Usage : %s [--help | --version]\n"
               "Lance le programme d'installation du disque Orvane : choisissez un produit\n"
               "dans la fenêtre qui s'ouvre.\n"
               "\n"
               "  --help     affiche cette aide et quitte\n"
               "  --version  affiche la version et quitte\n",
               name.c_str());
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, const ProgramIdentity& identity,
                                     std::FILE* out, std::FILE* err) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    if (argument == "--help") {
      PrintUsage(out, identity);
      return 0;
    }
    if (argument == "--version") {
      const std::string line = std::string(identity.name) + " " + std::string(identity.version) +
                               " (édition " + std::string(identity.edition) + ")";
      std::fprintf(out, "%s\n", line.c_str());
      return 0;
    }
    if (argument.size() > 1 && argument.front() == '-') {
      const std::string name(identity.name), option(argument);
      std::fprintf(err, "%s: option inconnue « %s »\n", name.c_str(), option.c_str());
      PrintUsage(err, identity);
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace launcher
