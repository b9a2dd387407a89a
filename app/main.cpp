#include "app/program.h"
#include "platform/console.h"
#include "platform/sdl/sdl_console.h"

int main() {  // the program takes no arguments; any given are ignored
  UseConsole(SdlConsole());
  RunProgram();
}
