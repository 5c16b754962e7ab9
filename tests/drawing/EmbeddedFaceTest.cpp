// The face the program carries: it has a glyph for every character the
// catalogues and window descriptions use, it is the family the Windows build
// asks for by name, it keeps no name its licence reserves, and the real text
// engine draws every font in it, whatever typeface the font names.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "resources/Resources.h"
#include "ui/base/Font.h"
#include "ui/base/Utf8.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/graphics/TextEngine.h"

namespace {

class EmbeddedFaceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    const std::span<const unsigned char> file = ui::graphics::EmbeddedFaceFile(GetParam());
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(FT_New_Memory_Face(library_, file.data(), FT_Long(file.size()), 0, &face_), 0);
  }
  void TearDown() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST_P(EmbeddedFaceTest, HasAGlyphForEveryCharacterOfEveryCatalogueAndWindow) {
  int files = 0;
  for (const auto* entry = resources::embedded::table; !entry->name.empty(); ++entry) {
    if (!entry->name.starts_with("texts/") && !entry->name.starts_with("windows/")) continue;
    ++files;
    const std::string_view text(reinterpret_cast<const char*>(entry->bytes.data()), entry->bytes.size());
    std::set<char32_t> missing;
    for (std::size_t pos = 0; pos < text.size();) {
      const char32_t c = ui::NextCodePoint(text, pos);
      if (c >= 0x20 && FT_Get_Char_Index(face_, c) == 0) missing.insert(c);
    }
    std::string list;
    for (char32_t c : missing) {
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", unsigned(c));
      list += code;
    }
    EXPECT_TRUE(missing.empty()) << entry->name << " uses characters without a glyph:" << list;
  }
  EXPECT_GT(files, 2);
  EXPECT_NE(FT_Get_Char_Index(face_, ui::kReplacementCharacter), 0u) << "bad UTF-8 would show nothing";
}

TEST_P(EmbeddedFaceTest, IsTheFamilyTheWindowsBuildAsksForInItsWeight) {
  EXPECT_EQ(std::string(face_->family_name), ui::graphics::kEmbeddedFamily);
  EXPECT_EQ((face_->style_flags & FT_STYLE_FLAG_BOLD) != 0, GetParam());
}

// The licence lets a changed face go out only under a name without these words;
// the copyright and licence notices (name records 0, 7, 13 and 14) keep them.
TEST_P(EmbeddedFaceTest, ItsNamesKeepNoWordTheLicenceReserves) {
  const std::set<FT_UShort> names{TT_NAME_ID_FONT_FAMILY,
                                  TT_NAME_ID_FONT_SUBFAMILY,
                                  TT_NAME_ID_UNIQUE_ID,
                                  TT_NAME_ID_FULL_NAME,
                                  TT_NAME_ID_PS_NAME,
                                  TT_NAME_ID_TYPOGRAPHIC_FAMILY,
                                  TT_NAME_ID_TYPOGRAPHIC_SUBFAMILY};
  int checked = 0;
  for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(face_); ++i) {
    FT_SfntName name;
    ASSERT_EQ(FT_Get_Sfnt_Name(face_, i, &name), 0);
    if (!names.contains(name.name_id)) continue;
    ++checked;
    // Windows' records are UTF-16 big-endian, the others single bytes: keep the letters of either.
    std::string letters;
    for (FT_UInt k = 0; k < name.string_len; ++k)
      if (name.string[k] != 0) letters += char(name.string[k]);
    for (const char* reserved : {"Bitstream", "Vera", "Arev"})
      EXPECT_EQ(letters.find(reserved), std::string::npos) << "name " << name.name_id << ": " << letters;
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Weights, EmbeddedFaceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& weight) {
                           return weight.param ? "Bold" : "Regular";
                         });

TEST(PlatformTextEngine, DrawsEveryTypefaceInTheEmbeddedFace) {
  ui::graphics::TextEngine& engine = ui::graphics::PlatformTextEngine();
  for (bool bold : {false, true}) {
    ui::TFont reference;
    reference.SetName(std::string(ui::graphics::kEmbeddedFamily));
    reference.SetStyle(bold ? ui::TFontStyles{ui::TFontStyle::fsBold} : ui::TFontStyles{});
    const ui::TSize expected = engine.Measure(reference, "Sélectionnez un produit");
    for (const char* name : {"Verdana", "MS Sans Serif", "No Such Typeface"}) {
      ui::TFont font;
      font.Assign(reference);
      font.SetName(name);
      EXPECT_EQ(engine.Measure(font, "Sélectionnez un produit"), expected) << name << (bold ? " bold" : "");
    }
  }
}

}  // namespace
