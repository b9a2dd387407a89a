/*
 * Paints one fixed page of text on a cleared screen and waits for a single key code. The page is
 * left standing on return, so the caller clears it.
 */
#include "app/info_screen.h"

#include "app/info_settings.h"
#include "app/panels.h"
#include "platform/bgi/colours.h"
#include "platform/bgi/graphics.h"
#include "platform/runtime/keyboard.h"

void InfoScreen() {
  ClearDevice();
  // The caption leaves the bitmapped font current, which every other text here is written in.
  DrawCaption(210, 0, "INFORMATII", kLightCyan, kLightCyan, ComplexFont, 4);
  SetColor(kGreen);
  OutTextXY(100, 70, "Acest program prezinta comparat si exemplifica grafic modul");
  OutTextXY(40, 90, "de functionare al diferitilor algoritmi de sortare. Initial, pentru");
  OutTextXY(40, 110, "exemplificare se va considera un vector de dimensiune 10 avand");
  OutTextXY(40, 130, "elementele generate aleator. Schimbarea dimensiunii si elementelor");
  OutTextXY(40, 150, "vectorului, afisarea acestuia, precum si vizualizarea modului de");
  OutTextXY(40, 170, "functionare al algoritmilor de sortare  se  va  realiza  alegand");
  OutTextXY(40, 190, "optiunea corespunzatoare din meniul principal.");
  OutTextXY(100, 230, kCreditLine1);
  // In the 8 pixel font a line of 75 characters from x = 40 takes 600 pixels and ends at column
  // 639, the last one.
  OutTextXY(40, 250, kCreditLine2);
  OutTextXY(40, 400, "Sugestii si comentarii la:");
  SetColor(kCyan);
  // At its longest, 21 characters, this address covers columns 250 to 417 and stays clear of the
  // word at 425.
  OutTextXY(250, 400, kContactAddress1);
  SetColor(kGreen);
  OutTextXY(425, 400, "sau");
  SetColor(kCyan);
  OutTextXY(455, 400, kContactAddress2);
  ReadKey();
}
