/*
 * Joins 20-byte client messages into whole texts, one buffer per window named in the event, and
 * reads them only inside Messages(), so Senders() is current only after that call.
 */
#include "tests/e2e/StartupInfoRecorder.h"

#include <X11/Xlib.h>

#include <cstring>
#include <stdexcept>

namespace e2e {

StartupInfoRecorder::StartupInfoRecorder(const std::string& displayName) {
  display_ = XOpenDisplay(displayName.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot open " + displayName);
  begin_ = XInternAtom(display_, "_NET_STARTUP_INFO_BEGIN", False);
  more_ = XInternAtom(display_, "_NET_STARTUP_INFO", False);
  // The messages go to the root window with the property-change mask.
  XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
  // The round trip puts the event selection in force before the constructor returns, so a message
  // sent afterwards is not missed.
  XSync(display_, False);
}

StartupInfoRecorder::~StartupInfoRecorder() { XCloseDisplay(display_); }

const std::vector<std::string>& StartupInfoRecorder::Messages() {
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    const Atom type = event.xclient.message_type;
    if (type != begin_ && type != more_) continue;
    std::string& text = partial_[event.xclient.window];
    if (type == begin_) text.clear();
    const char* bytes = event.xclient.data.b;
    const std::size_t length = strnlen(bytes, 20);
    text.append(bytes, length);
    // A 45-byte text arrives as 20, 20 and 5 bytes; one of exactly 40 needs a third, empty piece
    // to end it.
    if (length < 20) {  // the terminating zero came: the message is whole
      messages_.push_back(text);
      senders_.push_back(event.xclient.window);
      // Comes last because text refers into this entry.
      partial_.erase(event.xclient.window);
    }
  }
  return messages_;
}

}  // namespace e2e
