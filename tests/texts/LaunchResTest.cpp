// The launcher's texts: the French catalogue word for word, composition, and catalogue errors.
#include <gtest/gtest.h>

#include "texts/LaunchRes.h"
#include "texts/LaunchTexts.h"
#include "texts/TextCatalog.h"

namespace texts {
namespace {

// Covers the launcher's texts at three levels: lookup by resource id or name through LaunchTexts,
// filling a pattern through Format, and the parsing of raw catalogue text by FindText. A
// LaunchTexts built without an argument speaks French, and a language argument selects another
// catalogue. An unknown language, an unknown text name or a malformed line ends in
// TextCatalogError, whereas FindText answers a name that is merely absent with nullopt.
TEST(LaunchRes, FrenchCatalogueHoldsEveryTextExactly) {
  const struct {
    ResourceString id;
    const char* text;
  } cases[] = {
      {SLauncherCaption, "Lanceur"},
      {SBrowseHintStart, "Parcourir le contenu du"},
      {SBrowseHintEnd, "CD."},
      {SRegisterHintStart, "Utilisez le World Wide Web pour vous enregistrer"},
      {SRegisterHintEnd, "auprès de Quennel"},
      {SStdCaption, "Lanceur d'installation de la version Standard"},
      {SProCaption, "Lanceur d'installation de la version Professionnelle"},
      {SEntCaption, "Lanceur d'installation de la Suite Entreprise"},
      {SIsxHintStart, "InstallShield Express Custom Edition pour"},
      {SNotExecutable, "Ce fichier n'a pas le droit d'être exécuté"},
      {SMountWithoutExec, "Le disque est monté sans le droit d'exécuter des programmes"},
      {SNotAProgram, "Ce fichier n'est pas un programme"},
      {SNoFileManager, "Aucun gestionnaire de fichiers n'est installé pour parcourir le CD"},
      {SNoDocumentProgram, "Aucun programme n'est installé pour ouvrir le document d'enregistrement"},
  };
  const LaunchTexts french;
  for (const auto& c : cases) EXPECT_EQ(french.LoadResString(c.id), c.text) << c.id.name;
}

TEST(LaunchRes, TextsAreArgumentsNeverPatterns) {
  EXPECT_EQ(Format("%s %s %s", {"Parcourir le contenu du", "Orvane", "CD."}),
            "Parcourir le contenu du Orvane CD.");
  // Arguments go in as they are: the "%s" inside "100%s sûr" does not swallow the second argument,
  // which still lands in the pattern's own second place.
  EXPECT_EQ(Format("%s %s", {"100%s sûr", "50 %d"}), "100%s sûr 50 %d");
  EXPECT_EQ(Format("%s%%", {"7"}), "7%");
}

TEST(LaunchRes, EachCatalogueSpeaksItsOwnTexts) {
  EXPECT_EQ(LaunchTexts("en").LoadResString(SLauncherCaption), "Launcher");
  EXPECT_EQ(LaunchTexts().LoadResString(SLauncherCaption), "Lanceur");
  EXPECT_EQ(LaunchTexts().CatalogueName(), "texts/fr.catalog");
  // Construction and lookup sit in one expectation, so the test does not fix which of the two
  // throws.
  EXPECT_THROW(LaunchTexts("missing").LoadResString(SLauncherCaption), TextCatalogError);
  EXPECT_THROW(LaunchTexts().LoadText("SNoSuchText"), TextCatalogError);
}

TEST(LaunchRes, ACatalogueResourceNamesItsLanguage) {
  EXPECT_EQ(LaunchTexts::LanguageOfCatalogue("texts/en.catalog"), "en");
  EXPECT_EQ(LaunchTexts::LanguageOfCatalogue("texts/pt_BR.catalog"), "pt_BR");
  // An empty language part counts as no language and gives nullopt, not an empty string.
  EXPECT_EQ(LaunchTexts::LanguageOfCatalogue("texts/.catalog"), std::nullopt);
  EXPECT_EQ(LaunchTexts::LanguageOfCatalogue("texts/old/en.catalog"), std::nullopt);
  EXPECT_EQ(LaunchTexts::LanguageOfCatalogue("windows/MainForm.window"), std::nullopt);
}

TEST(TextCatalog, MalformedLinesAreReportedWithTheirLine) {
  const struct {
    const char* catalogue;
    const char* message;
  } cases[] = {
      {"A = \"a\"\nB \"b\"\n", "t.catalog:2: expected Name = \"text\""},
      {"# note\n\nA = \"a\nB = \"b\"", "t.catalog:3: the text has no closing double quote"},
      {"A = a", "t.catalog:1: expected a text in double quotes"},
      {"A = \"a\" b", "t.catalog:1: unexpected characters after the text"},
      {"A B = \"a\"", "t.catalog:1: a name has letters, digits and _ only"},
      {"A = \"\\n\"", "t.catalog:1: only \\\" and \\\\ may follow a backslash"},
  };
  for (const auto& c : cases) {
    try {
      FindText(c.catalogue, "t.catalog", "A");
      // Reached only when FindText did not throw; the failure is recorded and the remaining rows
      // still run.
      ADD_FAILURE() << "no error for " << c.catalogue;
    } catch (const TextCatalogError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(TextCatalog, EscapesAndMissingNames) {
  // Without the C++ escaping the catalogue line reads A = "say \"hi\" \\o/" and ends in CR LF, so
  // the carriage return must not count as a character after the text.
  EXPECT_EQ(FindText("A = \"say \\\"hi\\\" \\\\o/\"\r\n", "t", "A"), "say \"hi\" \\o/");
  EXPECT_EQ(FindText("A = \"x\"", "t", "B"), std::nullopt);
}

}  // namespace
}  // namespace texts
