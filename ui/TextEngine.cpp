// The text engine that every canvas measures and draws with, replaceable for tests.
#include "ui/Canvas.h"
#include "ui/CairoTextEngine.h"

namespace ui {

namespace {

TextEngine* installed = nullptr;

TextEngine& RealEngine() {
  static CairoTextEngine engine;
  return engine;
}

}  // namespace

TextEngine& CurrentTextEngine() { return installed ? *installed : RealEngine(); }

TextEngine* SetTextEngine(TextEngine* engine) {
  TextEngine* previous = installed ? installed : &RealEngine();
  installed = engine;
  return previous;
}

}  // namespace ui
