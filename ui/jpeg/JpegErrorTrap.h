// JpegErrorTrap: libjpeg's errors turned into a jump back to the caller.
// libjpeg reports an error by calling a function that must not return; the
// picture decoder and the artwork's encoder both catch it with this one trap.
// The caller sets the jump with setjmp(trap.escape); between that and the
// jump its frame must create no object with a destructor, which the jump
// would skip.
#pragma once

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it

namespace ui {

struct JpegErrorTrap {
  jpeg_error_mgr manager;  // first: libjpeg's pointer to it is also a pointer to the trap
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

// Whether libjpeg's warnings about corrupt data, which it would patch over,
// jump as errors do.
enum class JpegWarnings { Tolerate, Fail };

// The trap that `info` reports to.
inline JpegErrorTrap& TrapOf(j_common_ptr info) {
  return *reinterpret_cast<JpegErrorTrap*>(info->err);
}

// The jump, once the trap's message says why.
[[noreturn]] inline void Escape(JpegErrorTrap& trap) {
  std::longjmp(trap.escape, 1);
}

// libjpeg's error exit: its own message into the trap, then the jump.
[[noreturn]] inline void EscapeWithLibjpegMessage(j_common_ptr info) {
  JpegErrorTrap& trap = TrapOf(info);
  trap.manager.format_message(info, trap.message);
  Escape(trap);
}

// Negative levels are warnings about corrupt data; the others are trace output.
inline void EscapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) EscapeWithLibjpegMessage(info);
}

// Sets `trap` up as an error manager; assign the result to the libjpeg
// structure's `err` before creating it.
inline jpeg_error_mgr* ArmJpegErrorTrap(JpegErrorTrap& trap, JpegWarnings warnings) {
  jpeg_error_mgr* manager = jpeg_std_error(&trap.manager);
  manager->error_exit = EscapeWithLibjpegMessage;
  if (warnings == JpegWarnings::Fail) manager->emit_message = EscapeOnWarning;
  return manager;
}

}  // namespace ui
