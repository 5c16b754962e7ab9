// The input/output error's messages, selected by the code number alone.
#include <gtest/gtest.h>

#include "os/InOutError.h"

namespace {

struct MessageCase {
  int code;
  const char* message;
};

TEST(InOutError, MessageIsChosenByTheCodeNumberAlone) {
  // The numbers outside the table include close neighbours of listed ones, such as 102 after 101,
  // which a search by range would get wrong. 21 is also the code that ErrorFromErrno gives for
  // EIO, so real failures can reach the numbered form.
  const MessageCase cases[] = {
      {2, "Fichier introuvable"},
      {3, "Nom de fichier incorrect"},
      {4, "Trop de fichiers ouverts"},
      {5, "Accès au fichier refusé"},
      {100, "Lecture au-delà de la fin de fichier"},
      {101, "Disque plein"},
      {106, "Saisie numérique incorrecte"},
      // Outside the table: the number itself, in decimal.
      {21, "Erreur E/S 21"},
      {13, "Erreur E/S 13"},
      {0, "Erreur E/S 0"},
      {-1, "Erreur E/S -1"},
      {102, "Erreur E/S 102"},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(os::InOutErrorMessage(c.code), c.message) << "code " << c.code;
  }
}

TEST(InOutError, IsAStandardErrorCarryingItsCodeAndMessage) {
  try {
    throw os::EInOutError(2);
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Fichier introuvable");
    ASSERT_NE(dynamic_cast<const os::EInOutError*>(&error), nullptr);
    EXPECT_EQ(dynamic_cast<const os::EInOutError&>(error).ErrorCode(), 2);
  }
}

}  // namespace
