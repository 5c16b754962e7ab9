// The text engine that every canvas measures and draws with, replaceable for tests.
#include "ui/graphics/TextEngine.h"

namespace ui::graphics {

namespace {
TextEngine* installed = nullptr;
}  // namespace

TextEngine& CurrentTextEngine() { return installed ? *installed : PlatformTextEngine(); }

TextEngine* SetTextEngine(TextEngine* engine) {
  TextEngine* previous = installed ? installed : &PlatformTextEngine();
  installed = engine;
  return previous;
}

}  // namespace ui::graphics
