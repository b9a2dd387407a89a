#include "app/gif_from_command_line.h"

#include <cstdio>

#include "app/demonstration_gif.h"
#include "app/driver_directory.h"
#include "app/menu_painting.h"
#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "platform/base/file_in_place.h"
#include "platform/bgi/graphics.h"

int WriteGifOfStart(const ProgramStart& start, const std::string& path) {
  PauseSpeed speed;
  speed.SetHalvings(start.controls.speedHalvings);
  // The screen the demonstration draws on is the framebuffer alone.
  RecordingConsole screen(speed, 0, nullptr);
  UseConsole(screen);
  WorkingVector vector;
  RandomizeVector(vector);
  SetWorkingVector(vector, start.vector);
  int16_t driver = 0, mode = 0;
  InitGraph(driver, mode, DriverDirectory());
  // The menu as the program paints it with the item highlighted, then cleared for the item:
  // the drawing state the demonstration starts in is the menu's.
  const MenuPage& page = start.otherMethods ? OtherMethodsPage() : MainMenuPage();
  const MenuItem& item = page.ItemAt(start.item);
  DrawMenuFrame();
  DrawItemLabels(page);
  DrawMenuTitle(page.title);
  PaintItem(ItemLabelPoint(start.item).y, page.Text(item.label), true);
  ShowStatusLine(page.Text(item.description), false);
  ClearDevice();
  const DemonstrationGif gif = MakeDemonstrationGif(item.demonstration, vector, speed, 0);
  CloseGraph();
  UseHeadlessConsole();
  std::string error = "the GIF could not be encoded";
  if (gif.bytes && WriteFileInPlace(path, *gif.bytes, error)) return 0;
  std::fprintf(stderr, "algoritmi: cannot write '%s': %s\n", path.c_str(), error.c_str());
  return 1;
}
