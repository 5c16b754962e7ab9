// The input/output error's messages, chosen by the code number alone, in each language.
#include <gtest/gtest.h>

#include "texts/InOutErrorText.h"

namespace texts {
namespace {

TEST(InOutErrorText, MessageIsChosenByTheCodeNumberAlone) {
  const struct {
    int code;
    const char* french;
    const char* english;
  } cases[] = {
      {2, "Fichier introuvable", "File not found"},
      {3, "Nom de fichier incorrect", "Invalid file name"},
      {4, "Trop de fichiers ouverts", "Too many open files"},
      {5, "Accès au fichier refusé", "File access denied"},
      {100, "Lecture au-delà de la fin de fichier", "Read beyond end of file"},
      {101, "Disque plein", "Disk full"},
      {106, "Saisie numérique incorrecte", "Invalid numeric input"},
      // Outside the table: the number itself, in decimal.
      {21, "Erreur E/S 21", "I/O error 21"},
      {13, "Erreur E/S 13", "I/O error 13"},
      {0, "Erreur E/S 0", "I/O error 0"},
      {-1, "Erreur E/S -1", "I/O error -1"},
      {102, "Erreur E/S 102", "I/O error 102"},
  };
  const LaunchTexts french, english("en");
  for (const auto& c : cases) {
    EXPECT_EQ(InOutErrorText(c.code, french), c.french) << "code " << c.code;
    EXPECT_EQ(InOutErrorText(c.code, english), c.english) << "code " << c.code;
  }
}

}  // namespace
}  // namespace texts
