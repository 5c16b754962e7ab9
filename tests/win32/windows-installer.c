/* A Windows installer stand-in for the desktop test under Wine: it appends its
   own path, its working directory and its command line to the file that
   LAUNCHER_DEMO_LOG names, one line as the demo installers write it, and ends.
   A window-subsystem program, as the installers are. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  (void)instance;
  (void)previous;
  (void)show;
  const char* log = getenv("LAUNCHER_DEMO_LOG");
  if (log == NULL) return 2;
  char program[MAX_PATH * 4] = "";
  char folder[MAX_PATH * 4] = "";
  GetModuleFileNameA(NULL, program, sizeof program);
  GetCurrentDirectoryA(sizeof folder, folder);
  FILE* record = fopen(log, "ab");
  if (record == NULL) return 1;
  fprintf(record, "%s\t%s\t%s\n", program, folder, commandLine);
  return fclose(record) == 0 ? 0 : 1;
}
