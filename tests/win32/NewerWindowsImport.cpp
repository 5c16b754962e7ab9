// A window program that imports a function of Windows 10 (GetDpiForWindow)
// and states nothing about its minimum: disc/check-windows-imports must
// refuse it, naming the function.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return int(GetDpiForWindow(nullptr)); }
