#include "ui/atspi/AccessibleNode.h"

#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/AtkTypes.h"

namespace ui::atspi {

AccessibleNode::AccessibleNode(const AtkLibrary& atk, GType type)
    : atk_(atk), object_(static_cast<AtkObject*>(atk.g_object_new(type, nullptr))) {
  AttachNode(object_, this);
}

AccessibleNode::~AccessibleNode() {
  // A screen reader may hold the object longer: it then answers as defunct.
  AttachNode(object_, nullptr);
  atk_.g_object_unref(object_);
}

}  // namespace ui::atspi
