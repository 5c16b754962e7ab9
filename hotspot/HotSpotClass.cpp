// THotSpot's published properties, after those it inherits (Name, Tag, the
// bounds, Cursor, Hint, Caption, Color, ParentColor, Font, ShowHint,
// ParentShowHint, ParentFont, OnClick), with the defaults it declares.
// ImageIndex declares none, so descriptions always write it.
#include "hotspot/HotSpotClass.h"

#include "hotspot/HotSpot.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/pictures/ImageList.h"

namespace hotspot {

void RegisterHotSpotClass(ui::descriptions::ClassRegistry& registry) {
  using namespace ui::descriptions;
  registry.RegisterControlClass<THotSpot>("THotSpot", "TGraphicControl", {
      Reference<THotSpot, ui::TImageList>("ImageList", &THotSpot::SetImageList, "TImageList"),
      Integer<THotSpot>("ImageIndex", &THotSpot::ImageIndex, &THotSpot::SetImageIndex),
      Color<THotSpot>("HighlightColor", &THotSpot::HighlightColor, &THotSpot::SetHighlightColor)
          .Default(ui::clYellow),
      Integer<THotSpot>("TextMargin", &THotSpot::TextMargin, &THotSpot::SetTextMargin).Default(4),
      Event<THotSpot>("OnTracking", &THotSpot::OnTracking),
  });
}

}  // namespace hotspot
