// The French messages of the input/output error.
#include "os/InOutError.h"

#include <array>
#include <utility>

namespace os {

namespace {

constexpr std::array<std::pair<int, const char*>, 7> kMessages{{
    {2, "Fichier introuvable"},
    {3, "Nom de fichier incorrect"},
    {4, "Trop de fichiers ouverts"},
    {5, "Accès au fichier refusé"},
    {100, "Lecture au-delà de la fin de fichier"},
    {101, "Disque plein"},
    {106, "Saisie numérique incorrecte"},
}};

}  // namespace

std::string InOutErrorMessage(int code) {
  for (const auto& [known, message] : kMessages) {
    if (known == code) return message;
  }
  return "Erreur E/S " + std::to_string(code);
}

EInOutError::EInOutError(int errorCode)
    : std::runtime_error(InOutErrorMessage(errorCode)), errorCode_(errorCode) {}

EInOutError::EInOutError(int errorCode, std::string_view explanation)
    : std::runtime_error(InOutErrorMessage(errorCode) + ". " + std::string(explanation)),
      errorCode_(errorCode) {}

}  // namespace os
