#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/layering/IncludeRules.h"

namespace layering {
namespace {

namespace fs = std::filesystem;

TEST(Layering, TheSourceTreeKeepsEveryRule) {
  const fs::path root = LAUNCHER_SOURCE_DIR;
  // A root that exists but holds no sources would give no violations and pass, so a file known to
  // be in the tree is looked for first.
  ASSERT_TRUE(fs::exists(root / "ui" / "Form.h")) << root;
  // These failures are not fatal, so one run lists every broken rule in the tree.
  for (const IncludeViolation& violation : CheckTree(root)) ADD_FAILURE() << Describe(violation);
}

struct IncludeCase {
  // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Only the text of this path counts; CheckSource never opens it, so the file need not exist.
  const char* file;
  const char* line;
  const char* brokenRule;  // the start of the rule it breaks; null when it keeps them all
};

// Shown by name wherever gtest prints the case, in ctest's listing too.
void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.name; }

class IncludeRuleTest : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRuleTest, FlagsOnlyHeadersOutsideTheirFolders) {
  const IncludeCase& c = GetParam();
  const std::vector<IncludeViolation> violations = CheckSource(c.file, std::string("\n") + c.line + "\n");
  if (c.brokenRule == nullptr) {
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(violations.empty()) << Describe(violations.front());
    return;
  }
  // One finding even where two rules are broken: ui/Canvas.cpp including CairoSurface.h offends
  // both the header rule and the widget layer's list, and CheckSource leaves out the layer's
  // finding once a header rule has caught the include.
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].line, 2);
  // Comparing only the start lets a rule's folder list change without touching the table. "X11" is
  // met by "X11 headers belong only in ...", "the widget layer" by "the widget layer (ui/) may
  // include only ...".
  EXPECT_TRUE(violations[0].rule.starts_with(c.brokenRule)) << violations[0].rule;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRuleTest,
    testing::Values(
        IncludeCase{"X11InItsBackEnd", "ui/x11/X11Window.cpp", "#include <X11/Xlib.h>", nullptr},
        IncludeCase{"X11InTheWidgetLayer", "ui/Form.cpp", "#include <X11/Xlib.h>", "X11"},
        IncludeCase{"IndentedX11InTheLauncher", "launcher/Startup.cpp",
                    "  #  include <X11/extensions/Xrandr.h>", "X11"},
        IncludeCase{"X11InAFolderThatOnlyStartsAlike", "ui/x11directory/Stray.cpp", "#include <X11/Xlib.h>",
                    "X11"},
        IncludeCase{"PosixInOs", "os/posix/Spawn.cpp", "#include <spawn.h>", nullptr},
        IncludeCase{"PosixInTheLauncher", "launcher/LaunchActions.cpp", "#include <unistd.h>", "POSIX"},
        IncludeCase{"PosixInHotSpots", "hotspot/HotSpot.cpp", "#include <sys/stat.h>", "POSIX"},
        IncludeCase{"CairoInItsImplementation", "ui/graphics/cairo/CairoPainter.cpp", "#include <cairo.h>",
                    nullptr},
        IncludeCase{"ErrorBoxPictureInTheErrorBoxes", "ui/wayland/ErrorBox.h",
                    "#include \"ui/graphics/cairo/ErrorBoxPicture.h\"", nullptr},
        IncludeCase{"CairoElsewhereInX11", "ui/x11/HintWindow.cpp", "#include <cairo.h>", "cairo"},
        IncludeCase{"FontconfigInTheWidgetLayer", "ui/Canvas.cpp", "#include <fontconfig/fontconfig.h>",
                    "cairo"},
        IncludeCase{"CairoImplementationInTheWidgetLayer", "ui/Canvas.cpp",
                    "#include \"ui/graphics/cairo/CairoSurface.h\"", "the cairo drawing"},
        IncludeCase{"GdiImplementationInTheWidgetLayer", "ui/Form.cpp",
                    "#include \"ui/graphics/gdi/GdiSurface.h\"", "the GDI"},
        IncludeCase{"WindowsInItsOsServices", "os/win32/Win32OsServices.cpp", "#include <shellapi.h>",
                    nullptr},
        IncludeCase{"WindowsInTheLauncherAnyCase", "launcher/Startup.cpp", "#include <Windows.h>", "Windows"},
        IncludeCase{"AtkInTheScreenReadersView", "ui/atspi/AtkTypes.h", "#include <atk/atk.h>", nullptr},
        IncludeCase{"AtkInTheX11BackEnd", "ui/x11/X11Window.cpp", "#include <atk/atk.h>",
                    "the accessibility toolkit"},
        IncludeCase{"ScreenReadersViewInTheWidgetLayer", "ui/Form.cpp", "#include \"ui/atspi/AtspiBridge.h\"",
                    "the widget layer"},
        IncludeCase{"StandardHeader", "ui/base/Types.h", "#include <cstdint>", nullptr},
        IncludeCase{"LauncherInTheWidgetLayer", "ui/Form.cpp", "#include \"launcher/InstMain.h\"",
                    "the widget layer"},
        IncludeCase{"WidgetHeaderInABackEnd", "ui/x11/X11Window.h", "#include \"ui/Form.h\"",
                    "the X11 back-end"},
        IncludeCase{"PictureInTheHeadlessBackEnd", "ui/headless/HeadlessBackend.cpp",
                    "#include \"ui/pictures/Icon.h\"", "the headless back-end"},
        IncludeCase{"WidgetHeaderInTheDrawingSeam", "ui/graphics/TextEngine.h", "#include \"ui/Control.h\"",
                    "the drawing seam"},
        IncludeCase{"ResourcesInTheDescriptions", "ui/descriptions/PropertyKinds.cpp",
                    "#include \"resources/Resources.h\"", "the window descriptions"},
        IncludeCase{"ResourcesInTheDrawingSeam", "ui/graphics/EmbeddedFace.cpp",
                    "#include \"resources/Resources.h\"", "the drawing seam"},
        IncludeCase{"PosixServicesInTheOsSeam", "os/OsServices.h", "#include \"os/posix/Spawn.h\"",
                    "the os seam"},
        IncludeCase{"DisplaySeamInTheWidgetLayer", "ui/Form.h", "#include \"ui/display/Backend.h\"", nullptr},
        IncludeCase{"WidgetLayerInTheHotSpot", "hotspot/HotSpot.h", "#include \"ui/controls/Image.h\"",
                    nullptr},
        IncludeCase{"OwnFolderByBareName", "ui/graphics/cairo/CairoPainter.cpp", "#include \"CairoHandles.h\"",
                    nullptr},
        IncludeCase{"EverythingInTheLauncher", "launcher/Startup.cpp", "#include \"os/posix/PosixOsServices.h\"",
                    nullptr},
        IncludeCase{"AnythingInTheTests", "tests/ui/PaintTest.cpp", "#include \"launcher/InstMain.h\"", nullptr},
        IncludeCase{"CommentedInclude", "ui/Form.cpp", "// #include <X11/Xlib.h> is not an include",
                    nullptr}),
    [](const testing::TestParamInfo<IncludeCase>& test) { return std::string(test.param.name); });

// A small tree: one stray include, and the same include in build trees, a
// hidden folder and a file that is no source, none of which count.
TEST(Layering, PointsAtTheFileAndLineAndSkipsBuildTrees) {
  const fs::path root = fs::path(testing::TempDir()) / "layering-tree";
  // A failed assertion below returns before the final clean-up, so an earlier run may have left
  // its tree here. Removing a path that does not exist is no error.
  fs::remove_all(root);
  const auto write = [&](const fs::path& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before CheckTree reads it.
    std::ofstream(root / relative) << text;
  };
  write("launcher/Stray.cpp", "// Stray\n#include <string>\n#include <X11/Xlib.h>\n");
  // Left out by its name, which counts only directly under the root.
  write("build/Stray.cpp", "#include <X11/Xlib.h>\n");
  // The name "out" means nothing to the walk; this file marks the folder as a build tree, and may
  // be empty because only its existence is tested. The stray source lies one folder deeper, to
  // show that the whole subtree is left out.
  write("out/CMakeCache.txt", "");
  write("out/generated/Stray.cpp", "#include <X11/Xlib.h>\n");
  write(".cache/Stray.cpp", "#include <X11/Xlib.h>\n");
  write("launcher/notes.txt", "#include <X11/Xlib.h>\n");

  const std::vector<IncludeViolation> violations = CheckTree(root);
  ASSERT_EQ(violations.size(), 1u);
  // Compared in full, so a change to the X11 rule's folders or their order must be repeated here.
  EXPECT_EQ(Describe(violations[0]),
            "launcher/Stray.cpp:3: X11/Xlib.h: X11 headers belong only in ui/x11/, tests/e2e/, "
            "tests/launcher-e2e/, bench/startup/");
  fs::remove_all(root);
}

}  // namespace
}  // namespace layering
