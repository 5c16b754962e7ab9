/* The program icon's number among the program's resources, shared by the
   resource script and the code that loads it. */
#pragma once

#define LAUNCHER_PROGRAM_ICON 1
